#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "house/trade.hpp"
#include "js.hpp"
#include "trade_fixture.hpp"

namespace t_house_trade_purchase {

using namespace sim::testing::house_trade;
using sim::house::trade::Carried;
using sim::house::trade::Purchase;
using sim::house::trade::PurchaseQuote;
using sim::house::trade::TradeDone;
using sim::ids::Good;
using sim::ids::Mkt;
using sim::ids::Qty;

constexpr Mkt kMarket{0};
constexpr Good kGrain{0};  // 1 jin a unit, 2 wen

struct Purchases : ::testing::Test, Fixture {
  Purchase buy(Good g = kGrain) const {
    return Purchase::make(w, s, kHouse, kMarket, g, false, 0, std::nullopt, false, false,
                          std::nullopt);
  }
  // The cost at curve prices of taking n millionths out of the cell as it stands.
  double cost_of(Good g, Qty n) const {
    const auto c = d.curves.curve(s.markets, kMarket, g);
    const double stock = static_cast<double>(stock_of(g)) / 1e6;
    return (c.area(stock) - c.area(std::fmax(0.0, stock - static_cast<double>(n) / 1e6))) *
           w.goods[g.i()].base_price;
  }
  Qty stock_of(Good g) const { return stock(kMarket, g); }
};

TEST_F(Purchases, QuotesKeepWithinTheRoomTheStockAndTheWantedUnits) {
  struct Case {
    const char* what;
    double wanted, max_price, room;
    Qty units;
  };
  const Case cases[] = {
      {"wanted", 5, 1e9, kInf, 5 * kUnit},
      {"more than the stock", 100, 1e9, kInf, 40 * kUnit},
      {"no limit but the stock", kNaN, 1e9, kInf, 40 * kUnit},
      {"room rounded up would weigh too much", kNaN, 1e9, 2.0000006, 2 * kUnit},
      {"room rounded down", kNaN, 1e9, 2.0000004, 2 * kUnit},
      {"room a whole count", kNaN, 1e9, 3, 3 * kUnit},
      {"no room", 5, 1e9, 0, 0},
      {"room over-full", 5, 1e9, -4, 0},
      {"half a millionth wanted", 4e-7, 1e9, kInf, 0},
      {"one millionth wanted", 1e-6, 1e9, kInf, 1},
      {"a zero price", 5, 0, kInf, 0},
      {"a price below zero", 5, -3, kInf, 0},
      {"a price that is no number", 5, kNaN, kInf, 0},
  };
  const Purchase p = buy();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PurchaseQuote q = p.quote(w, s, d, c.wanted, c.max_price, c.room);
    EXPECT_EQ(q.units, c.units);
    EXPECT_LE(static_cast<double>(q.units) / 1e6 * w.goods[0].weight_jin,
              std::fmax(c.room, 0.0));
    EXPECT_DOUBLE_EQ(q.cost, q.units > 0 ? cost_of(kGrain, q.units) : 0.0);
  }
  EXPECT_EQ(stock_of(kGrain), 40 * kUnit) << "a quote changes nothing";
}

TEST_F(Purchases, QuotesStopWhereTheMarginalPriceReachesTheMaximum) {
  const auto c = d.curves.curve(s.markets, kMarket, kGrain);
  const double base = w.goods[0].base_price;
  const double now = c.factor(40) * base;
  // The cell's price runs from `now` at its 40 units to 1.22 × `now` when emptied.
  for (const double limit : {now * 1.05, now * 1.1, now * 1.2}) {
    SCOPED_TRACE(limit);
    const PurchaseQuote q = buy().quote(w, s, d, kNaN, limit, kInf);
    ASSERT_GT(q.units, 0);
    ASSERT_LT(q.units, 40 * kUnit);
    // Rounded to the nearest millionth: within one millionth of where the price is met.
    const double left = 40 - static_cast<double>(q.units) / 1e6;
    EXPECT_LE(c.factor(left + 1e-6) * base, limit);
    EXPECT_GT(c.factor(left - 1e-6) * base, limit);
  }
  EXPECT_EQ(buy().quote(w, s, d, kNaN, now * 1.3, kInf).units, 40 * kUnit)
      << "a limit above every price the cell asks takes the whole stock";
  EXPECT_EQ(buy().quote(w, s, d, kNaN, now * 0.9, kInf).units, 0) << "dearer already";
}

TEST_F(Purchases, FinishingPaysTheMarketTakesTheGoodsAndBooksTheTurnover) {
  const Purchase p = buy();
  const PurchaseQuote q = p.quote(w, s, d, 5, 1e9, kInf);
  ASSERT_EQ(q.units, 5 * kUnit);
  const std::int64_t paid = sim::js::round_wen(q.cost);
  const std::int64_t house0 = coin(holder()), market0 = market_coin(kMarket);

  auto reckoned = p.finish(w, s, d, q.units, q.cost, 0, true, nullptr);
  ASSERT_TRUE(reckoned);
  EXPECT_EQ(*reckoned, (TradeDone{std::nullopt, q.units, q.units, paid, false}));
  EXPECT_EQ(coin(holder()), house0) << "reckoning changes nothing";
  EXPECT_EQ(stock_of(kGrain), 40 * kUnit);

  auto done = p.finish(w, s, d, q.units, q.cost, 0, false, nullptr);
  ASSERT_TRUE(done) << done.error().message;
  EXPECT_EQ(*done, (TradeDone{std::nullopt, q.units, q.units, paid, false}));
  EXPECT_EQ(coin(holder()), house0 - paid);
  EXPECT_EQ(market_coin(kMarket), market0 + paid);
  EXPECT_EQ(stock_of(kGrain), 35 * kUnit);
  EXPECT_EQ(s.houses.list[0].trade_volume.at(kMarket), paid);

  auto nothing = p.finish(w, s, d, 0, 0, 0, false, nullptr);
  ASSERT_TRUE(nothing);
  EXPECT_EQ(*nothing, TradeDone{});
  EXPECT_EQ(stock_of(kGrain), 35 * kUnit);
}

TEST_F(Purchases, CarrierPurchasesRunATotalAndNeverTakeMoreThanTheStock) {
  const Purchase p = buy();
  Carried carried;
  const double cost = cost_of(kGrain, 30 * kUnit);
  auto first = p.finish(w, s, d, 30 * kUnit, cost, 2.5, false, &carried);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->second, 30 * kUnit);
  // The second asks for more than is left: it takes the rest and pays its whole bill.
  auto second = p.finish(w, s, d, 15 * kUnit, 100, 2.5, false, &carried);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->second, 10 * kUnit);
  EXPECT_EQ(stock_of(kGrain), 0);
  EXPECT_EQ(carried, (Carried{40 * kUnit, sim::js::round_wen(cost) + 100}));
}

TEST_F(Purchases, TheDayPriceLineCapsUnitsAndMoney) {
  const Purchase p = buy();
  const auto line = p.line(w, s, d, kNaN, 6, 2.0000006);
  EXPECT_EQ(line.quantity, 2 * kUnit) << "never heavier than the room";
  EXPECT_DOUBLE_EQ(line.limit, 6);
  EXPECT_EQ(line.cash, 12) << "the units at the price limit, rounded up";
  EXPECT_EQ(line.cost_factor, 1.0);
  EXPECT_EQ(line.cost_extra, 0.0);
  EXPECT_EQ(line.priority, 0) << "a stranger at market 0";
  // The whole stock's worth caps the money when the limit is beyond any price.
  const auto all = p.line(w, s, d, kNaN, 1e12, kInf);
  EXPECT_EQ(all.quantity, 40 * kUnit);
  EXPECT_EQ(all.cash, std::ceil(cost_of(kGrain, 40 * kUnit)));
  const Purchase home = Purchase::make(w, s, kHouse, Mkt{1}, kGrain, false, 0, std::nullopt,
                                       false, false, std::nullopt);
  EXPECT_EQ(home.line(w, s, d, 1, 6, kInf).priority, 1) << "at home at its seat";
}

// A pocket share puts a line of its own on the bill, so the house's purses and a cash limit
// bind through it.
TEST_F(Purchases, PursesAndTheCashLimitCutAQuoteToTheLargestCountThatFits) {
  s.holders.coin[holder().i()] = 30;
  Purchase p = buy();
  p.pocket_share = 1;
  const PurchaseQuote q = p.quote(w, s, d, kNaN, 1e9, kInf);
  ASSERT_GT(q.units, 0);
  ASSERT_LT(q.units, 40 * kUnit);
  EXPECT_TRUE(p.fits(w, s, cost_of(kGrain, q.units)));
  EXPECT_FALSE(p.fits(w, s, cost_of(kGrain, q.units + 1))) << "the largest count that fits";
  EXPECT_DOUBLE_EQ(q.cost, cost_of(kGrain, q.units));

  const auto bill_sum = [&](const Purchase& x, Qty n) {
    std::int64_t sum = 0;
    for (const auto& [area, wen] : sim::house::trade::payments(x.bill(), w, s, cost_of(kGrain, n)))
      sum += wen;
    return sum;
  };
  s.holders.coin[holder().i()] = 1'000'000;
  for (const std::int64_t limit : {0, 7, 25}) {
    SCOPED_TRACE(limit);
    p.cash_limit = limit;
    const PurchaseQuote lim = p.quote(w, s, d, kNaN, 1e9, kInf);
    ASSERT_GT(lim.units, 0);
    EXPECT_LE(bill_sum(p, lim.units), limit);
    EXPECT_GT(bill_sum(p, lim.units + 1), limit);
  }
  p.cash_limit = -1;
  EXPECT_EQ(p.quote(w, s, d, kNaN, 1e9, kInf), PurchaseQuote{})
      << "a limit below one millionth's bill buys nothing";
  EXPECT_EQ(p.line(w, s, d, kNaN, 1e9, kInf).cash, 0);

  // A carrier purchase that no longer fits when it is finished buys nothing.
  p.cash_limit = 0;
  Carried carried;
  auto late = p.finish(w, s, d, 5 * kUnit, cost_of(kGrain, 5 * kUnit), 2, false, &carried);
  ASSERT_TRUE(late);
  EXPECT_EQ(*late, TradeDone{});
  EXPECT_EQ(stock_of(kGrain), 40 * kUnit);
  EXPECT_EQ(carried, Carried{});
}

TEST_F(Purchases, TheLinesMoneyCapIsTheLargestSumThatFits) {
  s.holders.coin[holder().i()] = 30;
  Purchase p = buy();
  p.pocket_share = 1;
  const auto line = p.line(w, s, d, kNaN, 1e9, kInf);
  const auto money = static_cast<std::int64_t>(line.cash);
  ASSERT_GT(money, 0);
  EXPECT_TRUE(p.fits(w, s, static_cast<double>(money)));
  EXPECT_FALSE(p.fits(w, s, static_cast<double>(money + 1)));
}

}  // namespace t_house_trade_purchase
