// The coin stock: the opening lays the plan's coin out over the holders, coin wears month
// by month, melted coin leaves circulation, and years close with at most sixty kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <boost/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "../least_world.hpp"
#include "coin.hpp"
#include "coin/plan.hpp"
#include "derived.hpp"
#include "js.hpp"
#include "ledger.hpp"
#include "money_areas/claims.hpp"
#include "state.hpp"

namespace t_coin_stock {

using sim::holders::HolderKind;
using sim::ids::Area;
using sim::ids::Holder;

// Markets 0 and 1 are copper provinces with three classes each; market 2 lies abroad in
// area 1. Market 0 turns over three times what market 1 does.
struct CoinGame {
  sim::world::World w;
  sim::state::State s;
  sim::derived::Derived d;

  explicit CoinGame(std::string_view stock) {
    w = sim::testing::least_world();
    w.province_count = 2;
    w.counties.first_county = 3;
    w.class_ids = {"a", "b", "c"};
    w.output_value = {300, 100, 50};
    w.circuit_names = {"north", "south"};
    w.circuit_of = {sim::ids::Circuit{1}, sim::ids::Circuit{0}};
    w.market_count = 3;
    w.era = boost::json::parse(std::string(R"({"policies": {"shiyi": {"capitalCoin": 3}},
        "court": {"inner": {"coin": 4}}, "stock": )") + std::string(stock) + "}")
                .as_object();
    auto plan = sim::coin::Plan::from_world(w);
    EXPECT_TRUE(plan) << plan.error().message;
    if (plan) w.court.coin = std::move(*plan);
    s = sim::state::State::make(w, 1);
  }
  std::int64_t& coin(std::uint32_t row) { return s.holders.coin[row]; }
  std::int64_t class_coin(std::uint32_t m, std::uint32_t k) {
    return coin(w.holder_layout.class_base + m * w.holder_layout.classes + k);
  }
};

// Daily gross income per market and class.
const std::vector<double> kGross = {10, 20, 30, 40, 50, 60};

std::string stock_with(double copper, std::string_view rest = "") {
  return R"({"copper": {"coin": )" + std::to_string(copper) +
         R"(}, "private": {"days": {"a": 2, "b": 0, "c": 1}}, "lossAYear": 0.12)" +
         std::string(rest) + "}";
}

TEST(CoinStock, SettlingSeedsTheStateTheClassesAndTheMarketsWithTheAreasTotal) {
  CoinGame g(stock_with(20));
  ASSERT_TRUE(sim::coin::settle(g.w, g.s, kGross));
  const auto& l = g.w.holder_layout;
  EXPECT_EQ(g.coin(l.shiyi), 3000);
  EXPECT_EQ(g.coin(l.inner), 4000);
  // Two days of class a's income, none of b's, one of c's.
  EXPECT_EQ(g.class_coin(0, 0), 20);
  EXPECT_EQ(g.class_coin(0, 1), 0);
  EXPECT_EQ(g.class_coin(0, 2), 30);
  EXPECT_EQ(g.class_coin(1, 0), 80);
  EXPECT_EQ(g.class_coin(1, 2), 60);
  // The rest of 20,000 goes to the markets by turnover, 3 : 1.
  const std::int64_t rest = 20000 - 190 - 7000;
  EXPECT_EQ(g.coin(0) + g.coin(1), rest);
  EXPECT_NEAR(static_cast<double>(g.coin(0)), rest * 0.75, 0.5);
  EXPECT_EQ(g.coin(2), 0) << "a market abroad gets nothing";
  ASSERT_EQ(g.s.coin.market_days.size(), 3u);
  EXPECT_DOUBLE_EQ(g.s.coin.market_days[0], static_cast<double>(g.coin(0)) / 300);
  EXPECT_DOUBLE_EQ(g.s.coin.market_days[1], static_cast<double>(g.coin(1)) / 100);
  EXPECT_EQ(g.s.coin.market_days[2], g.w.settings.settings.market_cash_days);
  EXPECT_EQ(g.s.coin.lost, (std::vector<std::int64_t>{0, 0}));
  EXPECT_EQ(g.s.coin.year, 0);
}

TEST(CoinStock, SettlingRefusesAnAreaThatCannotCoverItsClasses) {
  struct Case {
    double copper;
    std::optional<std::string> message;
  };
  // The classes keep 190 and the state's holders 7,000.
  const Case cases[] = {
      {7.1, "the opening: area 0's classes keep more coin than its holders leave them (short "
            "by 90)"},
      {7.19, std::nullopt},
  };
  for (const Case& c : cases) {
    CoinGame g(stock_with(c.copper));
    auto r = sim::coin::settle(g.w, g.s, kGross);
    if (c.message) {
      ASSERT_FALSE(r) << c.copper;
      EXPECT_EQ(r.error().message, *c.message);
    } else {
      ASSERT_TRUE(r) << r.error().message;
      EXPECT_EQ(g.coin(0) + g.coin(1), 0);
      EXPECT_EQ(g.s.coin.market_days[0], 0);
    }
  }
}

TEST(CoinStock, AClassWithoutUsableDaysStopsTheOpening) {
  for (const char* days : {R"({"a": 2, "c": 1})", R"({"a": 2, "b": "x", "c": 1})",
                           R"({"a": 2, "b": -1, "c": 1})"}) {
    CoinGame g(std::string(R"({"copper": {"coin": 20}, "private": {"days": )") + days +
               R"(}, "lossAYear": 0})");
    auto r = sim::coin::settle(g.w, g.s, kGross);
    ASSERT_FALSE(r) << days;
    EXPECT_EQ(r.error().message, "money.json stock.private.days: no days for the class b");
  }
}

TEST(CoinStock, NorthwestCoinGoesToItsCircuitsMarketsOrElseToAllByTurnover) {
  struct Case {
    const char* circuits;
    std::int64_t market1_extra;  // beyond its turnover share of the rest
  };
  // Private iron coin: (3 - 1) × 1 strings = 2,000 wen, counted into the area's total.
  const Case cases[] = {{R"(["north"])", 2000}, {R"(["east"])", 0}};
  for (const Case& c : cases) {
    CoinGame g(stock_with(20, std::string(R"(, "northwest": [)") + c.circuits + ", 3, 1, 1]"));
    ASSERT_TRUE(sim::coin::settle(g.w, g.s, kGross));
    // The state's iron coin (1 string) stays in the total but with no holder here.
    const std::int64_t all = 20000 + 1000 + 2000 - 190 - 7000;
    EXPECT_EQ(g.coin(0) + g.coin(1), all) << c.circuits;
    const std::int64_t rest = all - c.market1_extra;
    EXPECT_NEAR(static_cast<double>(g.coin(1) - c.market1_extra), rest * 0.25, 0.5) << c.circuits;
  }
}

TEST(CoinStock, ProvisionalCoinSeedsTheMarketsBeforeTheCourtOpens) {
  struct Case {
    std::string what;
    std::string stock;
    std::array<std::int64_t, 3> markets;
    std::int64_t classes;  // every class row's coin after
  };
  const double days = CoinGame("null").w.settings.settings.market_cash_days;
  auto cash = [&](double turnover) { return sim::js::round_wen(turnover * days); };
  const Case cases[] = {
      // Every market holds its days of turnover; the classes keep what their income gives,
      // none while they have none.
      {"no stock plan", "null", {cash(300), cash(100), cash(50)}, 0},
      // The area's whole coin over its province markets by turnover, 3 : 1; the market
      // abroad and the classes are left alone.
      {"a stock plan", stock_with(20), {15000, 5000, 9}, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CoinGame g(c.stock);
    const auto& l = g.w.holder_layout;
    for (std::uint32_t r = 0; r < l.class_base + l.markets * l.classes; ++r) g.coin(r) = 9;
    sim::coin::provisional(g.w, g.s);
    EXPECT_EQ((std::array<std::int64_t, 3>{g.coin(0), g.coin(1), g.coin(2)}), c.markets);
    for (std::uint32_t m = 0; m < l.markets; ++m)
      for (std::uint32_t k = 0; k < l.classes; ++k) EXPECT_EQ(g.class_coin(m, k), c.classes);
    EXPECT_TRUE(g.s.coin.market_days.empty()) << "the record waits for the opening";
  }
}

TEST(CoinStock, WithoutAStockPlanTheOpeningOnlyResetsTheRecord) {
  CoinGame g("null");
  g.coin(0) = 55;
  g.s.coin.years.resize(3);
  ASSERT_TRUE(sim::coin::open(g.w, g.s));
  EXPECT_EQ(g.coin(0), 55);
  EXPECT_TRUE(g.s.coin.years.empty());
  EXPECT_EQ(g.s.coin.market_days, std::vector<double>(3, g.w.settings.settings.market_cash_days));
  // Never any wear.
  g.s.day = 30;
  ASSERT_TRUE(sim::coin::close_monthly(g.w, g.s, g.d));
  EXPECT_EQ(g.coin(0), 55);
}

// A year's loss of 12% wears 1% a month.
TEST(CoinStock, WearTakesAMonthsShareFromTheRealmsCirculatingCoin) {
  CoinGame g(stock_with(20));
  ASSERT_TRUE(sim::coin::settle(g.w, g.s, kGross));
  auto& t = g.s.holders;
  const auto& l = g.w.holder_layout;
  const std::uint32_t cls = l.class_base + 3 * 1 + 0;  // market 1, class a
  const Holder house = t.push(HolderKind::House, Area{0}, std::nullopt, 0);
  const Holder house_purse = t.push(HolderKind::Purse, Area{1}, house.v, 0);
  const Holder state_purse = t.push(HolderKind::Purse, Area{1}, l.treasury, 0);
  const Holder own_purse = t.push(HolderKind::Purse, Area{0}, std::nullopt, 0);
  const Holder papered = t.push(HolderKind::Shop, Area{0}, std::nullopt, 0);
  struct Row {
    std::uint32_t row;
    std::int64_t worn;
  };
  const std::vector<Row> rows = {
      {0, 100},  {2, 0},  // a province market wears; one abroad does not
      {cls, 100},         // a province's class wears
      {l.treasury, 0}, {l.inner, 0}, {l.vault, 100},
      {house.v, 100},  {house_purse.v, 100}, {state_purse.v, 0}, {own_purse.v, 0},
      {papered.v, 0},  // its notes are worth more than its coin
  };
  std::fill(t.coin.begin(), t.coin.end(), 0);
  for (const Row& r : rows) g.coin(r.row) = 10000;
  g.s.paper_claims.add(papered, 1, 0, 12000, 12000);
  g.s.day = 30;
  ASSERT_TRUE(sim::coin::close_monthly(g.w, g.s, g.d));
  std::int64_t lost0 = 0, lost1 = 0;
  for (const Row& r : rows) {
    EXPECT_EQ(g.coin(r.row), 10000 - r.worn) << "row " << r.row;
    (t.area[r.row] == Area{0} ? lost0 : lost1) += r.worn;
  }
  EXPECT_EQ(g.s.coin.lost, (std::vector<std::int64_t>{lost0, lost1}));
  EXPECT_EQ(lost1, 100) << "the house's purse counts in its own area";
}

TEST(CoinStock, YearsCloseWithOneWearAndAtMostSixtyAreKept) {
  CoinGame g(stock_with(20));
  // Closed until the opening: nothing happens.
  g.s.day = 360;
  ASSERT_TRUE(sim::coin::close_yearly(g.w, g.s, g.d));
  EXPECT_TRUE(g.s.coin.years.empty());

  ASSERT_TRUE(sim::coin::settle(g.w, g.s, kGross));
  g.coin(0) = 10000;
  g.s.coin.melted = {5, 6};
  g.s.coin.outflow = 7;
  const std::int64_t before = sim::ledger::area_money(g.s)[0];
  g.s.day = 360;
  // The month's close leaves the year's last month to the year's close.
  ASSERT_TRUE(sim::coin::close_monthly(g.w, g.s, g.d));
  EXPECT_EQ(g.coin(0), 10000);
  ASSERT_TRUE(sim::coin::close_yearly(g.w, g.s, g.d));
  EXPECT_EQ(g.coin(0), 9900);
  ASSERT_EQ(g.s.coin.years.size(), 1u);
  const sim::coin::Year& y = g.s.coin.years.front();
  EXPECT_EQ(y.year, 0);
  EXPECT_EQ(y.lost, (std::vector<std::int64_t>{before - sim::ledger::area_money(g.s)[0], 0}));
  EXPECT_EQ(y.melted, (std::vector<std::int64_t>{5, 6}));
  EXPECT_EQ(y.outflow, 7);
  EXPECT_EQ(g.s.coin.year, 1);
  EXPECT_EQ(g.s.coin.lost, (std::vector<std::int64_t>{0, 0}));
  EXPECT_EQ(g.s.coin.melted, (std::vector<std::int64_t>{0, 0}));
  EXPECT_EQ(g.s.coin.outflow, 0);

  for (std::int32_t k = 2; k <= 61; ++k) {
    g.s.day = 360 * k;
    ASSERT_TRUE(sim::coin::close_yearly(g.w, g.s, g.d));
  }
  ASSERT_EQ(g.s.coin.years.size(), 60u);
  EXPECT_EQ(g.s.coin.years.front().year, 1);
  EXPECT_EQ(g.s.coin.years.back().year, 60);
  EXPECT_EQ(g.s.coin.year, 61);
}

TEST(CoinStock, AWorkshopMeltsCoinOnlyWhenCopperCostsMoreThanTheSwitchPrice) {
  const sim::coin::Melting m{1000, 1200};
  struct Case {
    double price, jin;
    std::int64_t holds, melts;
  };
  const Case cases[] = {
      {1199.9, 2, 5000, 0}, {1200, 2, 5000, 2000}, {1500, 2.5, 5000, 2500},
      {1500, 10, 3000, 3000}, {1500, 0, 5000, 0}, {1500, 2, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(sim::coin::coins_to_melt(m, c.price, c.jin, c.holds), c.melts)
        << c.price << " " << c.jin << " " << c.holds;
}

TEST(CoinStock, MeltingRetiresTheReservedCoinAndCountsWhatWasThere) {
  CoinGame g(stock_with(20));
  ASSERT_TRUE(sim::coin::settle(g.w, g.s, kGross));
  const Holder shop = g.s.holders.push(HolderKind::Shop, Area{1}, std::nullopt, 0);
  g.coin(shop.v) = 800;
  ASSERT_TRUE(sim::coin::melt_reserved(500, shop, g.s, g.d));
  EXPECT_EQ(g.coin(shop.v), 300);
  auto r = sim::coin::melt_reserved(500, shop, g.s, g.d);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().message,
            "wares maker " + std::to_string(shop.v) + " melted 300 of 500 reserved coins");
  EXPECT_EQ(g.coin(shop.v), 0);
  EXPECT_EQ(g.s.coin.melted, (std::vector<std::int64_t>{0, 800}));
}

}  // namespace t_coin_stock
