#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "../least_world.hpp"
#include "derived.hpp"
#include "grain_orders.hpp"
#include "market.hpp"
#include "state.hpp"
#include "world.hpp"

namespace t_grain_orders_orders {

using sim::grain_orders::CapArg;
using sim::grain_orders::EmbargoArg;
using sim::ids::Good;
using sim::ids::Mkt;
namespace go = sim::grain_orders;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr Mkt kAnle{0}, kBaiyun{1}, kCuiping{2};
constexpr Good kRice{0}, kMillet{1}, kSalt{2}, kCloth{3};

// Three provinces: Anle and Baiyun in the East circuit, Cuiping in the West. Goods 0 and
// 1 are grain.
sim::world::World orders_world() {
  sim::world::World w = sim::testing::least_world();
  w.goods[0].grain = true;
  w.goods[1].grain = true;
  w.grains = {kRice, kMillet};
  w.good_grain = {0, 1, std::nullopt, std::nullopt};
  w.market_ids = {"anle", "baiyun", "cuiping"};
  w.market_index = {{"anle", kAnle}, {"baiyun", kBaiyun}, {"cuiping", kCuiping}};
  w.circuit_names = {"East", "West"};
  w.circuit_of = {sim::ids::Circuit{0}, sim::ids::Circuit{0}, sim::ids::Circuit{1}};
  w.start_year = 1000;
  return w;
}

struct Orders : ::testing::Test {
  sim::world::World w = orders_world();
  sim::state::State s = grid_state(w);
  sim::derived::Derived d = sim::derived::Derived::rebuild(w, s);

  static sim::state::State grid_state(const sim::world::World& world) {
    sim::state::State st = sim::state::State::make(world, 1);
    st.markets = sim::market::Markets::make(3, 4);
    return st;
  }
  double cap_of(Mkt m, Good g) const { return s.markets.cap[s.markets.cell(m, g)]; }
  bool marked(Mkt m, Good g) const { return d.curves.dirty[d.curves.cell(m, g)] != 0; }
  void settle() { d.curves.refresh(s.markets); }
  void close_on(std::int32_t day) {
    s.day = day;
    ASSERT_TRUE(go::close_daily(w, s, d));
  }
  static CapArg cap_arg(std::vector<std::string> provinces, std::string until,
                        std::optional<double> factor) {
    CapArg a;
    a.provinces = std::move(provinces);
    a.until = std::move(until);
    a.factor = factor;
    return a;
  }
};

TEST_F(Orders, TheLowerCapHoldsAndLiftingOneReappliesTheOther) {
  // A loose cap on Anle until day 32, a tight one on the whole East circuit until day 10.
  ASSERT_TRUE(go::effect_price_cap(w, s, d, cap_arg({"anle"}, "1000-02-03", 1.5)));
  ASSERT_TRUE(go::effect_price_cap(w, s, d, cap_arg({"@East"}, "1000-01-11", 0.8)));
  ASSERT_EQ(s.grain_orders.orders.size(), 2u);
  EXPECT_EQ(s.grain_orders.orders[0].until, 32);
  EXPECT_EQ(s.grain_orders.orders[1].provinces, (std::vector<std::uint16_t>{0, 1}));
  for (Mkt m : {kAnle, kBaiyun}) {
    for (Good g : {kRice, kMillet}) {
      EXPECT_EQ(cap_of(m, g), 0.8) << m.v << " " << g.v;
      EXPECT_TRUE(marked(m, g));
    }
    EXPECT_EQ(cap_of(m, kSalt), 0) << "caps cover grain only";
  }
  EXPECT_EQ(cap_of(kCuiping, kRice), 0);
  EXPECT_EQ(go::cap(s.markets, kAnle, kRice), 0.8);
  EXPECT_EQ(go::cap(s.markets, kCuiping, kRice), kInf);

  // A cap no grain order set is cleared too when an order over its market is lifted.
  sim::market::set_cap(s.markets, d.curves, kAnle, kCloth, 2.0);
  sim::market::set_cap(s.markets, d.curves, kCuiping, kCloth, 2.0);
  settle();
  close_on(9);
  EXPECT_EQ(s.grain_orders.orders.size(), 2u);
  EXPECT_EQ(cap_of(kAnle, kRice), 0.8);

  close_on(10);
  ASSERT_EQ(s.grain_orders.orders.size(), 1u);
  EXPECT_EQ(s.grain_orders.orders[0].until, 32);
  EXPECT_EQ(cap_of(kAnle, kRice), 1.5) << "the remaining cap comes back at once";
  EXPECT_EQ(cap_of(kAnle, kMillet), 1.5);
  EXPECT_EQ(cap_of(kBaiyun, kRice), 0);
  EXPECT_EQ(cap_of(kAnle, kCloth), 0);
  EXPECT_EQ(cap_of(kCuiping, kCloth), 2.0) << "no order covered Cuiping";
  EXPECT_TRUE(marked(kAnle, kRice));
  EXPECT_TRUE(marked(kBaiyun, kRice));
  EXPECT_TRUE(marked(kAnle, kCloth));
  EXPECT_FALSE(marked(kCuiping, kCloth));

  close_on(40);  // a close that comes late still lifts it
  EXPECT_TRUE(s.grain_orders.orders.empty());
  EXPECT_EQ(cap_of(kAnle, kRice), 0);
}

TEST_F(Orders, LiftingTheLooserCapLeavesTheTighterOne) {
  ASSERT_TRUE(go::effect_price_cap(w, s, d, cap_arg({"anle"}, "1000-01-03", 1.5)));
  ASSERT_TRUE(go::effect_price_cap(w, s, d, cap_arg({"anle", "anle"}, "1000-03-01", 0.5)));
  EXPECT_EQ(s.grain_orders.orders[1].provinces, (std::vector<std::uint16_t>{0}));
  close_on(2);
  EXPECT_EQ(cap_of(kAnle, kRice), 0.5);
  EXPECT_EQ(s.grain_orders.orders.size(), 1u);
}

TEST_F(Orders, CapValues) {
  // Without a factor the cap is the base price; "atQuote" takes each cell's fixed price.
  ASSERT_TRUE(go::effect_price_cap(w, s, d, cap_arg({"baiyun"}, "end", std::nullopt)));
  EXPECT_EQ(cap_of(kBaiyun, kRice), 1);
  EXPECT_EQ(s.grain_orders.orders[0].factor, 1);
  EXPECT_EQ(s.grain_orders.orders[0].id, "priceCap");

  s.markets.set_price[s.markets.cell(kCuiping, kRice)] = 0.6;
  s.markets.set_price[s.markets.cell(kCuiping, kMillet)] = 0;
  CapArg quote = cap_arg({"@West"}, "end", 0.1);
  quote.at_quote = true;
  quote.id = "famine";
  ASSERT_TRUE(go::effect_price_cap(w, s, d, quote));
  const go::GrainOrder& o = s.grain_orders.orders[1];
  EXPECT_EQ(o.id, "famine");
  EXPECT_FALSE(o.factor.has_value());
  ASSERT_TRUE(o.caps.has_value());
  EXPECT_EQ(*o.caps, (std::vector<std::vector<double>>{{0.6, 1}}));
  EXPECT_EQ(cap_of(kCuiping, kRice), 0.6);
  EXPECT_EQ(cap_of(kCuiping, kMillet), 1);

  // A fixed price that is not a number is kept as the order's value: it caps nothing, and
  // a cap already on the cell stays.
  s.markets.set_price[s.markets.cell(kAnle, kRice)] = 0.7;
  s.markets.set_price[s.markets.cell(kAnle, kMillet)] = kNaN;
  s.markets.cap[s.markets.cell(kAnle, kMillet)] = 0.4;
  CapArg unpriced = cap_arg({"anle"}, "end", 0.1);
  unpriced.at_quote = true;
  ASSERT_TRUE(go::effect_price_cap(w, s, d, unpriced));
  const std::vector<double>& row = s.grain_orders.orders[2].caps->at(0);
  ASSERT_EQ(row.size(), 2u);
  EXPECT_EQ(row[0], 0.7);
  EXPECT_TRUE(std::isnan(row[1]));
  EXPECT_EQ(cap_of(kAnle, kRice), 0.7);
  EXPECT_EQ(cap_of(kAnle, kMillet), 0.4);
  s.markets.cap[s.markets.cell(kAnle, kMillet)] = 0;
  go::apply(w.grains, s.markets, d.curves, s.grain_orders.orders[2]);
  EXPECT_TRUE(std::isnan(cap_of(kAnle, kMillet)));
  EXPECT_EQ(go::cap(s.markets, kAnle, kMillet), kInf);

  // A cell whose cap is not a number takes the order's value.
  s.markets.cap[s.markets.cell(kAnle, kRice)] = kNaN;
  ASSERT_TRUE(go::effect_price_cap(w, s, d, cap_arg({"anle"}, "end", 0.9)));
  EXPECT_EQ(cap_of(kAnle, kRice), 0.9);
}

TEST_F(Orders, AnOrderWithoutProvincesDoesNothingUntilLifted) {
  s.markets.cap[s.markets.cell(kAnle, kCloth)] = 3;
  ASSERT_TRUE(go::effect_price_cap(w, s, d, cap_arg({}, "1000-01-02", 0.5)));
  CapArg none;
  none.until = "1000-01-02";
  ASSERT_TRUE(go::effect_price_cap(w, s, d, none));
  EmbargoArg ban;
  ban.until = "1000-01-02";
  ASSERT_TRUE(go::effect_embargo(w, s, d, ban));
  const sim::market::Markets before = s.markets;
  EXPECT_EQ(s.grain_orders.orders.size(), 3u);
  close_on(1);
  EXPECT_TRUE(s.grain_orders.orders.empty());
  EXPECT_EQ(s.markets, before);
}

TEST_F(Orders, RefusedOrdersChangeNothing) {
  struct Case {
    std::vector<std::string> provinces;
    std::optional<std::vector<std::string>> to;
    std::string until;
    std::string message;
  };
  const std::vector<Case> cases = {
      {{"anle", "nowhere"}, std::nullopt, "end", "history: no province nowhere"},
      {{"@North"}, std::nullopt, "end", "history: no circuit North"},
      {{"anle"}, std::vector<std::string>{"@South"}, "end", "history: no circuit South"},
      {{"anle"}, std::nullopt, "1000-13-01", "history: bad date 1000-13-01"},
      {{"anle"}, std::nullopt, "soon", "history: bad date soon"},
  };
  const sim::state::State before = s;
  for (const Case& c : cases) {
    EmbargoArg e;
    e.provinces = c.provinces;
    e.to = c.to;
    e.until = c.until;
    auto got = go::effect_embargo(w, s, d, e);
    ASSERT_FALSE(got) << c.message;
    EXPECT_EQ(got.error().message, c.message);
    if (!c.to) {
      auto capped = go::effect_price_cap(w, s, d, cap_arg(c.provinces, c.until, 0.5));
      ASSERT_FALSE(capped) << c.message;
      EXPECT_EQ(capped.error().message, c.message);
    }
    EXPECT_EQ(s, before) << c.message;
  }
}

TEST_F(Orders, EmbargoesByProvinceUntilADay) {
  // A full ban on Anle; Baiyun may not send grain to Cuiping; an empty list bans nothing.
  EmbargoArg full;
  full.provinces = {"anle"};
  full.until = "1000-01-06";
  ASSERT_TRUE(go::effect_embargo(w, s, d, full));
  EmbargoArg listed;
  listed.provinces = {"baiyun"};
  listed.to = std::vector<std::string>{"cuiping"};
  ASSERT_TRUE(go::effect_embargo(w, s, d, listed));
  EmbargoArg empty;
  empty.provinces = {"@West"};
  empty.to = std::vector<std::string>{};
  ASSERT_TRUE(go::effect_embargo(w, s, d, empty));
  EXPECT_EQ(s.grain_orders.orders[0].id, "embargo");
  EXPECT_EQ(s.grain_orders.orders[1].until, 1'000'000) << "no day is the era's last day";

  struct Case {
    Mkt from, to;
    Good good;
    bool breaks;
  };
  const std::vector<Case> cases = {
      {kAnle, kBaiyun, kRice, true},     {kAnle, kCuiping, kMillet, true},
      {kAnle, kAnle, kRice, false},      {kAnle, kBaiyun, kSalt, false},
      {kBaiyun, kCuiping, kRice, true},  {kBaiyun, kAnle, kRice, false},
      {kCuiping, kAnle, kRice, false},   {kCuiping, kBaiyun, kMillet, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(go::breaks_embargo(w, s.markets, c.from, c.to, c.good), c.breaks)
        << c.from.v << "->" << c.to.v << " good " << c.good.v;
  }

  const std::vector<sim::ids::Qty> cargo = {1, 0, 5'000'000, 5'000'000};
  EXPECT_EQ(go::grain_carried_out(w, s.markets, kAnle, kBaiyun, cargo),
            (std::vector<Good>{kRice}));
  EXPECT_TRUE(go::grain_carried_out(w, s.markets, kBaiyun, kAnle, cargo).empty());
  EXPECT_TRUE(
      go::grain_carried_out(w, s.markets, kAnle, kBaiyun, std::vector<sim::ids::Qty>{0, 0, 9, 9})
          .empty());

  close_on(5);
  ASSERT_EQ(s.grain_orders.orders.size(), 2u);
  EXPECT_FALSE(go::breaks_embargo(w, s.markets, kAnle, kBaiyun, kRice));
  EXPECT_TRUE(go::breaks_embargo(w, s.markets, kBaiyun, kCuiping, kRice));
}

TEST_F(Orders, ListedEmbargoUnderAFullBan) {
  // The listed order changes nothing while the ban stands; lifting the ban clears the
  // whole embargo and the listed order then takes hold.
  EmbargoArg full;
  full.provinces = {"anle"};
  full.until = "1000-01-03";
  ASSERT_TRUE(go::effect_embargo(w, s, d, full));
  EmbargoArg listed;
  listed.provinces = {"anle"};
  listed.to = std::vector<std::string>{"baiyun"};
  listed.until = "1000-01-05";
  ASSERT_TRUE(go::effect_embargo(w, s, d, listed));
  EXPECT_EQ(s.markets.embargo_mode[0], 1);
  EXPECT_TRUE(s.markets.embargoed.empty());

  close_on(2);
  EXPECT_EQ(s.markets.embargo_mode[0], 2);
  EXPECT_EQ(s.markets.embargoed, (std::vector<sim::market::EmbargoPair>{{0, 1}}));
  EXPECT_FALSE(go::breaks_embargo(w, s.markets, kAnle, kCuiping, kRice));
  EXPECT_TRUE(go::breaks_embargo(w, s.markets, kAnle, kBaiyun, kRice));

  close_on(4);
  EXPECT_EQ(s.markets.embargo_mode[0], 0);
  EXPECT_TRUE(s.markets.embargoed.empty());
}

TEST_F(Orders, LiftingTheListedOrderKeepsTheBan) {
  EmbargoArg listed;
  listed.provinces = {"*"};
  listed.to = std::vector<std::string>{"cuiping"};
  listed.until = "1000-01-03";
  ASSERT_TRUE(go::effect_embargo(w, s, d, listed));
  EXPECT_EQ(s.markets.embargoed,
            (std::vector<sim::market::EmbargoPair>{{0, 2}, {1, 2}, {2, 2}}));
  EmbargoArg full;
  full.provinces = {"baiyun"};
  ASSERT_TRUE(go::effect_embargo(w, s, d, full));
  close_on(2);
  EXPECT_EQ(s.markets.embargo_mode, (std::vector<std::uint8_t>{0, 1, 0}));
  EXPECT_TRUE(s.markets.embargoed.empty());
  EXPECT_TRUE(go::breaks_embargo(w, s.markets, kBaiyun, kAnle, kRice));
}

TEST_F(Orders, OrdersSurviveASaveWithEveryField) {
  go::GrainOrders orders;
  orders.orders.push_back({"a", true, {0, 2}, std::nullopt, std::nullopt,
                           std::vector<std::uint16_t>{1}, -3});
  orders.orders.push_back({"b", false, {1}, std::nullopt,
                           std::vector<std::vector<double>>{{0.5, kInf}}, std::nullopt, 7});
  auto back = sim::save::decode<go::GrainOrders>(sim::save::encode(orders));
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, orders);
}

}  // namespace t_grain_orders_orders
