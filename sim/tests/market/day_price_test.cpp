#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "market/curve.hpp"
#include "market/day_price.hpp"

namespace t_market_day_price {

using sim::ids::Qty;
using sim::market::curve::Curve;
using sim::market::day_price::BuyLine;
using sim::market::day_price::fill;
using sim::market::day_price::pool_price;
using sim::market::day_price::reprice;
using sim::market::day_price::settle;
using sim::market::day_price::Settlement;
using sim::market::day_price::share_makers;

using Qtys = std::vector<Qty>;
constexpr Qty kUnit = 1'000'000;
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Flat at a price of 1 up to about 14.8 units: any purchase from 10 units costs its units.
Curve flat() { return Curve::make(2.5, 1000, 1, 1, 1, 0); }
// 10 / (s + 5) at stock s, uncapped: 2 when empty, 2/3 at 10 units.
Curve rising() { return Curve::make(1, 1, 5, 10, kInf, 0); }

BuyLine line(Qty quantity, double limit, double cash = 1e12, std::uint8_t priority = 0) {
  return {quantity, limit, cash, 1, 0, priority};
}

TEST(MarketDayPrice, ShareMakers) {
  struct Case {
    const char* name;
    Qty amount;
    Qtys weights, want;
  };
  const Case cases[] = {
      {"amount covers all", 50, {10, 20, 5}, {10, 20, 5}},
      {"equal weights, a millionth left unfilled", 10, {7, 7, 7}, {3, 3, 3}},
      {"pro rata, truncated", 100, {1, 2, 3, 1000}, {0, 0, 0, 99}},
      {"no weights", 5, {}, {}},
      {"nothing to share", 0, {4, 4}, {0, 0}},
      // Sums beyond 64 bits are formed wide.
      {"huge weights", 3, {std::numeric_limits<Qty>::max(), std::numeric_limits<Qty>::max()},
       {1, 1}},
  };
  for (const Case& c : cases) EXPECT_EQ(share_makers(c.amount, c.weights), c.want) << c.name;
}

TEST(MarketDayPrice, FillOfALine) {
  struct Case {
    const char* name;
    BuyLine l;
    double p;
    Qty want;
  };
  const Case cases[] = {
      {"above the limit", {5 * kUnit, 2, 100, 1, 0, 0}, 2.5, 0},
      {"at the limit", {5 * kUnit, 2, 100, 1, 0, 0}, 2, 5 * kUnit},
      {"no cash", {5 * kUnit, 2, 0, 1, 0, 0}, 1, 0},
      {"cash for part", {5 * kUnit, 9, 3, 1, 0.5, 0}, 1, 2 * kUnit},
      {"cash for a fraction", {5 * kUnit, 9, 1, 3, 0, 0}, 1, 333'333},
      {"free goods take all", {5 * kUnit, 9, 0.01, 1, -1, 0}, 1, 5 * kUnit},
      {"a cost that is no number", {5 * kUnit, 9, 3, kNaN, 0, 0}, 1, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(fill(c.l, c.p), c.want) << c.name;
}

TEST(MarketDayPrice, PoolPriceLiesBetweenTheStocksBeforeAndAfter) {
  const Curve c = rising();
  const Qty stock = 10 * kUnit;
  EXPECT_EQ(pool_price(stock, c, 3, 0), c.factor(10) * 3);
  for (Qty q : {Qty{1}, kUnit, 4 * kUnit, 10 * kUnit, 12 * kUnit}) {
    const double p = pool_price(stock, c, 3, q);
    const double t = static_cast<double>(q) / 1e6;
    const double mean = (c.area(10) - c.area(std::max(10 - t, 0.0))) * 3 / t;
    EXPECT_GE(p, c.factor(10) * 3) << q;
    EXPECT_LE(p, c.factor(std::max(10 - t, 0.0)) * 3) << q;
    if (q >= kUnit && q <= stock) {
      EXPECT_EQ(p, mean) << q;  // the mean lies between
    }
  }
  EXPECT_EQ(pool_price(stock, flat(), 2, 3 * kUnit), 2) << "a flat stretch";
}

TEST(MarketDayPrice, SettleWhenEveryoneCanPay) {
  const Curve c = flat();
  const Qty stock = 10 * kUnit;
  struct Case {
    const char* name;
    std::vector<BuyLine> lines;
    Qtys fills;
  };
  const Case cases[] = {
      {"no buyers", {}, {}},
      {"demand below the stock", {line(3 * kUnit, 5), line(4 * kUnit, 5)}, {3 * kUnit, 4 * kUnit}},
      {"demand above the stock, shared by wants",
       {line(10 * kUnit, 5), line(10 * kUnit, 5), line(5 * kUnit, 5)},
       {4 * kUnit, 4 * kUnit, 2 * kUnit}},
      {"priority first, the rest shared",
       {line(8 * kUnit, 5), line(6 * kUnit, 5, 1e12, 1), line(8 * kUnit, 5)},
       {2 * kUnit, 6 * kUnit, 2 * kUnit}},
      {"priority alone fills the stock",
       {line(8 * kUnit, 5), line(12 * kUnit, 5, 1e12, 1), line(4 * kUnit, 5, 1e12, 1)},
       {0, 7'500'000, 2'500'000}},
      {"free goods whatever the cash", {{4 * kUnit, 5, 0.001, 1, -2, 0}}, {4 * kUnit}},
  };
  for (const Case& k : cases) {
    const Settlement got = settle(stock, c, k.lines, 1);
    EXPECT_EQ(got.fills, k.fills) << k.name;
    EXPECT_EQ(got.price, 1) << k.name;
  }
  const Settlement empty = settle(0, rising(), std::vector<BuyLine>{line(kUnit, 9)}, 2);
  EXPECT_EQ(empty.fills, Qtys{0});
  EXPECT_EQ(empty.price, rising().factor(0) * 2) << "an empty market: the current price";
}

TEST(MarketDayPrice, SettleAtWhatTheCashPaysFor) {
  // Two buyers at a price of 1 with 3 and 5 wen: 8 units of 10 are paid for.
  const Curve c = flat();
  const std::vector<BuyLine> lines = {line(5 * kUnit, 9, 3), line(5 * kUnit, 9, 5)};
  const Settlement got = settle(10 * kUnit, c, lines, 1);
  EXPECT_EQ(got.price, 1);
  EXPECT_EQ(got.fills, (Qtys{3 * kUnit, 5 * kUnit}));
}

TEST(MarketDayPrice, AMarginalBuyerSetsThePrice) {
  // A takes 2 units at any price; B wants 8 but not above 0.9 a unit, below the mean price
  // of all 10. The pool stops where the price passes 0.9, and B's limit is the day price.
  const Curve c = rising();
  const Qty stock = 10 * kUnit;
  const std::vector<BuyLine> lines = {line(2 * kUnit, 100), line(8 * kUnit, 0.9)};
  const Settlement got = settle(stock, c, lines, 1);
  EXPECT_EQ(got.price, 0.9);
  ASSERT_EQ(got.fills.size(), 2u);
  EXPECT_EQ(got.fills[0], 2 * kUnit) << "the higher limit is filled first";
  const Qty lo = got.fills[0] + got.fills[1];
  EXPECT_LE(pool_price(stock, c, 1, lo), 0.9);
  EXPECT_GT(pool_price(stock, c, 1, lo + 1), 0.9) << "the last quantity paid for at its price";
}

TEST(MarketDayPrice, RepriceSharesTheCostInWholeWen) {
  // Three units from the flat stretch at 10/3 a unit cost 10 wen.
  const Curve c = flat();
  const double f = 10.0 / 3;
  struct Case {
    const char* name;
    Qtys quantities;
    std::vector<std::uint8_t> active;
    std::vector<std::int64_t> pay;
  };
  const Case cases[] = {
      {"the first with a remainder pays the extra wen", {kUnit, kUnit, kUnit}, {1, 1, 1}, {4, 3, 3}},
      {"inactive lines pay nothing",
       {kUnit, 5 * kUnit, kUnit, kUnit},
       {1, 0, 1, 1},
       {4, 0, 3, 3}},
      {"two shares to one", {2 * kUnit, kUnit}, {1, 1}, {7, 3}},
      {"nothing taken", {kUnit, kUnit}, {0, 0}, {0, 0}},
  };
  for (const Case& k : cases) {
    const auto [pay, price] = reprice(10 * kUnit, c, k.quantities, k.active, f);
    EXPECT_EQ(pay, k.pay) << k.name;
    EXPECT_DOUBLE_EQ(price, f) << k.name;
  }
  const auto [pay, price] = reprice(10 * kUnit, c, Qtys{}, {}, f);
  EXPECT_TRUE(pay.empty());
  EXPECT_EQ(price, c.factor(10) * f);
}

TEST(MarketDayPriceDeathTest, RepriceWithListsOfOtherLengthsStops) {
  EXPECT_DEATH(reprice(10, flat(), Qtys{1, 2}, std::vector<std::uint8_t>{1}, 1),
               "different lengths");
}

}  // namespace t_market_day_price
