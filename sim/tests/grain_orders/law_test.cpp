#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "../least_world.hpp"
#include "derived.hpp"
#include "grain_orders.hpp"
#include "holders.hpp"
#include "ledger.hpp"
#include "market.hpp"
#include "run/accounts.hpp"
#include "state.hpp"
#include "trading_party.hpp"
#include "unlawful.hpp"
#include "world.hpp"

namespace t_grain_orders_law {

using sim::ids::Good;
using sim::ids::Holder;
using sim::ids::Mkt;
using sim::unlawful::Act;
namespace go = sim::grain_orders;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr Mkt kAnle{0}, kBaiyun{1};
constexpr Good kRice{0}, kSalt{2};
constexpr double kBase = 10;

// Rice is grain at a base price of 10 wen. At Anle both rice and salt have a fixed curve
// of price 2 × 100 / s (curve units at stock s) under a cap of 1: the cap holds the price
// down below 200 units.
struct Law : ::testing::Test {
  sim::world::World w = world();
  sim::state::State s = sim::state::State::make(w, 1);
  sim::derived::Derived d;

  static sim::world::World world() {
    sim::world::World w = sim::testing::least_world();
    w.goods[0].grain = true;
    w.goods[1].grain = true;
    w.goods[0].base_price = kBase;
    w.goods[2].base_price = kBase;
    w.goods[0].row.name = "rice";
    w.grains = {Good{0}, Good{1}};
    w.good_grain = {0, 1, std::nullopt, std::nullopt};
    w.unlawful = sim::unlawful::Plan{{Act{"embargoGrain", 0.3, 0.5, 1}, Act{"cappedGrain", 1, 0.5, 1}}};
    return w;
  }

  Law() {
    s.markets = sim::market::Markets::make(3, 4);
    for (Good g : {kRice, kSalt}) {
      const std::size_t c = s.markets.cell(kAnle, g);
      s.markets.set_price[c] = 2;
      s.markets.set_reference[c] = 100;
      s.markets.cap[c] = 1;
    }
    stock(150);
  }
  void stock(double units) {
    for (Good g : {kRice, kSalt})
      s.markets.stock[s.markets.cell(kAnle, g)] = sim::ids::qty(units);
    d = sim::derived::Derived::rebuild(w, s);
  }
  void no_law() { w.unlawful.reset(); }
  void only(const char* name) {
    std::erase_if(w.unlawful->acts, [&](const Act& a) { return a.name != name; });
  }
};

TEST_F(Law, TheStretchAboveTheCapIsPricedOnTheCurveWithoutIt) {
  // From stock s the uncapped price 200 / x reaches the cap at 200 units; the capped curve
  // pays 1 a unit all the way.
  auto expected = [](double from, double to) {
    const double v = kBase * 200 * std::log(to / from);
    return go::OverCap{to - from, v, v - kBase * (to - from)};
  };
  struct Case {
    double stock, units;
    std::optional<go::OverCap> want;
  } cases[] = {
      {150, kNaN, expected(150, 200)},
      {150, 1e9, expected(150, 200)},
      {150, 20, expected(150, 170)},
      {100, 50, expected(100, 150)},
      {200, 10, std::nullopt},
      {250, 10, std::nullopt},
      {150, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    stock(c.stock);
    const auto got = go::over_cap(w, s, d, kAnle, kRice, c.units);
    ASSERT_EQ(got.has_value(), c.want.has_value()) << c.stock << " " << c.units;
    if (!got) continue;
    EXPECT_NEAR(got->units, c.want->units, 1e-9);
    EXPECT_NEAR(got->value, c.want->value, 1e-9);
    EXPECT_NEAR(got->gain, c.want->gain, 1e-9);
  }
  // Salt is no grain; Baiyun has no cap.
  stock(150);
  EXPECT_FALSE(go::over_cap(w, s, d, kAnle, kSalt, 10));
  EXPECT_FALSE(go::over_cap(w, s, d, kBaiyun, kRice, 10));
}

TEST_F(Law, TheCurveWithoutTheCapKeepsTheSecondCap) {
  const auto free = go::uncapped(s, d, kAnle, kRice);
  ASSERT_TRUE(free);
  EXPECT_DOUBLE_EQ(free->factor(10), 20);
  EXPECT_DOUBLE_EQ(d.curves.fresh(s.markets, kAnle, kRice).factor(10), 1);

  s.markets.second_cap[s.markets.cell(kAnle, kRice)] = 3;
  d = sim::derived::Derived::rebuild(w, s);
  EXPECT_DOUBLE_EQ(go::uncapped(s, d, kAnle, kRice)->factor(10), 3);
  EXPECT_FALSE(go::uncapped(s, d, kBaiyun, kRice));
}

TEST_F(Law, APriceAboveTheCapIsUnlawfulOnlyForGrainUnderTheAct) {
  // The cap is 1 curve unit: 10 wen.
  EXPECT_TRUE(go::above_cap(w, s, d, kAnle, kRice, 10.5));
  EXPECT_FALSE(go::above_cap(w, s, d, kAnle, kRice, 10));
  EXPECT_FALSE(go::above_cap(w, s, d, kAnle, kSalt, 50));
  EXPECT_FALSE(go::above_cap(w, s, d, kBaiyun, kRice, 1e6));
  only("embargoGrain");
  EXPECT_FALSE(go::above_cap(w, s, d, kAnle, kRice, 50));
}

TEST_F(Law, NothingIsUnlawfulWhenTheLawHasNoSuchAct) {
  const sim::trading_party::ActTerms terms;
  sim::market::embargo(s.markets, kAnle, {});
  const std::vector<sim::ids::Qty> cargo{sim::ids::kUnit, 0, 0, 0};
  // With the acts: an embargo breached, a gain above the cap that pays (nobody believes
  // he is watched yet).
  ASSERT_NE(go::carried(w, s, kAnle, kBaiyun, kRice), nullptr);
  EXPECT_EQ(go::carried(w, s, kAnle, kBaiyun, kRice)->name, "embargoGrain");
  const auto out = go::carried_out(w, s, kAnle, kBaiyun, cargo);
  ASSERT_TRUE(out);
  EXPECT_EQ(out->goods, (std::vector<Good>{kRice}));
  EXPECT_TRUE(go::above_cap_pays(w, s, kAnle, terms, 10, 5));
  EXPECT_FALSE(go::above_cap_pays(w, s, kAnle, terms, 10, 0));

  for (int law = 0; law < 2; ++law) {
    if (law == 0) only("cappedGrain"); else no_law();
    EXPECT_EQ(go::carried(w, s, kAnle, kBaiyun, kRice), nullptr);
    EXPECT_FALSE(go::carried_out(w, s, kAnle, kBaiyun, cargo));
    EXPECT_EQ(go::above_cap_pays(w, s, kAnle, terms, 10, 5), law == 0);
    if (law == 1) {
      auto caught = go::sold_above_cap(w, s, d, sim::ids::HouseIx{0}, kAnle, 500, kRice, {});
      ASSERT_TRUE(caught);
      EXPECT_FALSE(*caught);
    }
  }
}

// A venture's holder sells rice at Anle, whose market holds 10000 wen.
struct MerchantSale : Law {
  Holder seller = s.holders.push(sim::holders::HolderKind::Venture, sim::ids::Area{0},
                                 std::nullopt, 0);
  sim::rng::Rng merchants_before;

  MerchantSale() {
    s.holders.coin[kAnle.v] = 10000;
    d.accounts.emplace();
    d.accounts->book = sim::run::accounts::Book::build(w, s, false);
    merchants_before = merchants();
  }
  sim::rng::Rng& merchants() { return s.streams.rngs[s.streams.open(s.seed, "merchants")]; }
  std::int64_t treasury() const { return s.holders.coin[w.holder_layout.treasury]; }
  std::int64_t tagged_penalties() const {
    const auto& book = *d.accounts->book;
    const auto tag = book.tag_index.find("penalty:capped_grain");
    if (tag == book.tag_index.end()) return 0;
    std::int64_t sum = 0;
    for (const auto& [key, wen] : book.tagged_coin_flows)
      if (std::get<2>(key) == sim::ledger::Kind::Penalty && std::get<3>(key) == tag->second)
        sum += wen;
    return sum;
  }
  sim::Result<go::MerchantSale> sell(double units, double value, double gain) {
    return go::merchant_above_cap(w, s, d, seller, std::nullopt, units, value, gain, kBaiyun,
                                  kAnle, kRice);
  }
};

TEST_F(MerchantSale, ACaughtSellerIsFinedTheSeizedShareOfTheGainUnderItsTag) {
  const std::int64_t treasury_before = treasury();
  const auto sold = sell(10, 300.4, 80);
  ASSERT_TRUE(sold) << sold.error().message;
  EXPECT_EQ(sold->handed, 10 * sim::ids::kUnit);
  EXPECT_EQ(sold->net, 300 - 40);
  EXPECT_EQ(s.holders.coin[seller.v], 260);
  EXPECT_EQ(s.holders.coin[kAnle.v], 10000 - 300);
  EXPECT_EQ(treasury() - treasury_before, 40);
  EXPECT_EQ(tagged_penalties(), 40);
  EXPECT_EQ(d.accounts->by_kind[static_cast<std::size_t>(sim::ledger::Kind::Penalty)], 40);
  EXPECT_FALSE(d.tag);  // the tag is put back

  const std::size_t c = s.markets.cell(kAnle, kRice);
  EXPECT_EQ(s.markets.stock[c], sim::ids::qty(160));
  const double days = d.curves.cfg.inflow_days;
  EXPECT_DOUBLE_EQ(s.markets.arrivals[c], 10 / days);
  EXPECT_DOUBLE_EQ(s.markets.arrival_value[c], 300.0 / (kBase * 10) * 10 / days);

  // One draw from the merchants' stream, and only one.
  merchants_before.next();
  EXPECT_EQ(merchants(), merchants_before);
}

TEST_F(MerchantSale, TheFineTakesNoMoreThanTheSellerHolds) {
  const auto sold = sell(10, 300, 1000);
  ASSERT_TRUE(sold);
  EXPECT_EQ(sold->net, 0);
  EXPECT_EQ(s.holders.coin[seller.v], 0);
  EXPECT_EQ(tagged_penalties(), 300);
}

TEST_F(MerchantSale, NoActNoDrawAndNoFine) {
  struct Case {
    const char* law;  // the one act kept; none: no law at all
    double caught;
    bool draws;
  } cases[] = {{"cappedGrain", 0, true}, {"embargoGrain", 1, false}, {nullptr, 1, false}};
  for (const Case& c : cases) {
    w = Law::world();
    if (c.law) only(c.law); else no_law();
    if (w.unlawful) for (Act& a : w.unlawful->acts) a.caught = c.caught;
    sim::rng::Rng expected = merchants();
    if (c.draws) expected.next();
    const std::int64_t seller_before = s.holders.coin[seller.v];
    const auto sold = sell(10, 300, 80);
    ASSERT_TRUE(sold);
    EXPECT_EQ(sold->net, 300);
    EXPECT_EQ(s.holders.coin[seller.v] - seller_before, 300);
    EXPECT_EQ(merchants(), expected) << (c.law ? c.law : "no law");
  }
  EXPECT_EQ(tagged_penalties(), 0);
}

TEST_F(MerchantSale, AMarketWithoutTheCoinBuysNothing) {
  s.holders.coin[kAnle.v] = 299;
  const sim::ids::Qty stock_before = s.markets.stock[s.markets.cell(kAnle, kRice)];
  const auto sold = sell(10, 300, 80);
  ASSERT_TRUE(sold);
  EXPECT_EQ(*sold, go::MerchantSale{});
  EXPECT_EQ(s.holders.coin[seller.v], 0);
  EXPECT_EQ(s.markets.stock[s.markets.cell(kAnle, kRice)], stock_before);
  EXPECT_EQ(merchants(), merchants_before);
}

}  // namespace t_grain_orders_law
