#include <gtest/gtest.h>

#include <cmath>

#include "house/trade.hpp"
#include "js.hpp"
#include "trade_fixture.hpp"

namespace t_house_trade_sale {

using namespace sim::testing::house_trade;
using sim::house::trade::Conduct;
using sim::house::trade::Sale;
using sim::house::trade::SaleQuote;
using sim::house::trade::TradeDone;
using sim::ids::Good;
using sim::ids::Mkt;
using sim::ids::Qty;

constexpr Mkt kMarket{0};
constexpr Good kGrain{0};
constexpr Good kSilk{2};  // 40 wen a unit

struct Sales : ::testing::Test, Fixture {
  Sale sale(Good g, double min_net = 0, double factor = 1) {
    return Sale::make(w, s, d, kHouse, kMarket, g, false, 0, std::nullopt, false, false, min_net,
                      factor);
  }
  double stock_units(Good g) const { return static_cast<double>(stock(kMarket, g)) / 1e6; }
  // What selling u units fetches at curve prices, in wen.
  double value_of(Good g, double u) const {
    const auto c = d.curves.curve(s.markets, kMarket, g);
    const double st = stock_units(g);
    return (c.area(st + u) - c.area(st)) * w.goods[g.i()].base_price;
  }
};

TEST_F(Sales, QuotesNeverAnswerLessThanAMillionth) {
  struct Case {
    double wanted;
    Qty units;
  };
  const Case cases[] = {{4e-7, 0}, {9.99e-7, 0}, {1e-6, 1}, {1.4e-6, 1}, {2.5, 2'500'000},
                        {0, 0},    {-1, 0},      {1e-10, 0}};
  const Sale s0 = sale(kGrain);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wanted);
    const SaleQuote q = s0.quote(w, s, d, c.wanted);
    EXPECT_EQ(q.units, c.units);
    if (c.units == 0) {
      EXPECT_EQ(q, SaleQuote{}) << "an empty quote is all zeros";
      continue;
    }
    const double u = static_cast<double>(q.units) / 1e6;
    EXPECT_DOUBLE_EQ(q.gross, value_of(kGrain, u));
    EXPECT_EQ(q.price_share, 1.0) << "no credit: the whole curve value";
    EXPECT_DOUBLE_EQ(q.mean_price, q.gross / u);
  }
}

TEST_F(Sales, AMinimumNetPriceStopsTheSaleAtItsStopStock) {
  const auto c = d.curves.curve(s.markets, kMarket, kGrain);
  const double base = w.goods[0].base_price;
  const double now = c.factor(40) * base;
  struct Case {
    double min_net, factor;
  };
  for (const Case k : {Case{now * 0.8, 1}, Case{now * 0.5, 1}, Case{now * 0.4, 0.9}}) {
    SCOPED_TRACE(k.min_net);
    const SaleQuote q = sale(kGrain, k.min_net, k.factor).quote(w, s, d, kNaN);
    ASSERT_GT(q.units, 0);
    const double after = 40 + static_cast<double>(q.units) / 1e6;
    // The last millionth still nets the minimum; a few more would not.
    EXPECT_GE(c.factor(after) * base * k.factor, k.min_net * (1 - 1e-6));
    EXPECT_LT(c.factor(after + 1e-5) * base * k.factor, k.min_net);
  }
  EXPECT_EQ(sale(kGrain, now * 1.1).quote(w, s, d, kNaN), SaleQuote{}) << "already below";
}

TEST_F(Sales, AMinimumAboveTheCapIsNeverMet) {
  const std::size_t cell = s.markets.cell(kMarket, kSilk);
  s.markets.cap[cell] = 0.5;
  d.curves.mark(kMarket, kSilk);
  const double capped = 0.5 * w.goods[2].base_price;
  EXPECT_EQ(sale(kSilk, capped * 1.01).quote(w, s, d, 3), SaleQuote{});
  EXPECT_GT(sale(kSilk, capped * 0.5).quote(w, s, d, 3).units, 0);
}

TEST_F(Sales, TheBuyersCashLimitsASaleOfNoWantedCount) {
  s.holders.coin[kMarket.i()] = 500;
  const SaleQuote q = sale(kSilk).quote(w, s, d, kNaN);
  ASSERT_GT(q.units, 0);
  const double u = static_cast<double>(q.units) / 1e6;
  EXPECT_LE(value_of(kSilk, u), 500.0);
  EXPECT_GT(value_of(kSilk, u + 2e-6), 500.0) << "the largest millionth count the cash covers";
  EXPECT_EQ(sale(kSilk).quote(w, s, d, 2).units, 2 * kUnit) << "within the cash";
  s.holders.coin[kMarket.i()] = 0;
  EXPECT_EQ(sale(kSilk).quote(w, s, d, kNaN), SaleQuote{}) << "buyers without coin";
}

TEST_F(Sales, FinishingPaysTheHouseAndAddsTheGoodsToTheStock) {
  const Sale sl = sale(kGrain);
  const SaleQuote q = sl.quote(w, s, d, 5);
  ASSERT_EQ(q.units, 5 * kUnit);
  const std::int64_t paid = sim::js::round_wen(q.gross);
  const std::int64_t house0 = coin(holder()), market0 = market_coin(kMarket);

  auto reckoned = sl.finish(w, s, d, q, 0, true, Conduct::Honest, false, std::nullopt);
  ASSERT_TRUE(reckoned);
  EXPECT_EQ(*reckoned, (TradeDone{std::nullopt, q.units, q.units, paid, false}));
  EXPECT_EQ(coin(holder()), house0) << "reckoning changes nothing";
  EXPECT_EQ(stock(kMarket, kGrain), 40 * kUnit);

  auto done = sl.finish(w, s, d, q, 0, false, Conduct::Honest, false, std::nullopt);
  ASSERT_TRUE(done) << done.error().message;
  EXPECT_EQ(*done, (TradeDone{std::nullopt, q.units, q.units, paid, false}));
  EXPECT_EQ(coin(holder()), house0 + paid);
  EXPECT_EQ(market_coin(kMarket), market0 - paid);
  EXPECT_EQ(stock(kMarket, kGrain), 45 * kUnit);
  EXPECT_EQ(s.houses.list[0].trade_volume.at(kMarket), paid);

  auto nothing = sl.finish(w, s, d, SaleQuote{}, 0, false, Conduct::Honest, false, std::nullopt);
  ASSERT_TRUE(nothing);
  EXPECT_EQ(*nothing, TradeDone{});
  EXPECT_EQ(stock(kMarket, kGrain), 45 * kUnit);
}

TEST_F(Sales, FixedProceedsArePaidAsGivenAndSellChainsTheSteps) {
  const Sale sl = sale(kGrain);
  SaleQuote q = sl.quote(w, s, d, 2);
  q.fixed = 17;
  const std::int64_t house0 = coin(holder());
  auto done = sl.finish(w, s, d, q, 0, false, Conduct::Honest, false, std::nullopt);
  ASSERT_TRUE(done);
  EXPECT_EQ(done->net, 17);
  EXPECT_EQ(coin(holder()), house0 + 17);

  const double expect = value_of(kGrain, 3);
  auto sold = sim::house::trade::sell(w, s, d, kHouse, kMarket, kGrain, true, kKin, false, false,
                                      3, 0, 1);
  ASSERT_TRUE(sold);
  EXPECT_EQ(sold->second, 3 * kUnit);
  EXPECT_EQ(sold->net, sim::js::round_wen(expect));
  auto conduct =
      sim::house::trade::sell_with_conduct(w, s, d, kHouse, kMarket, kGrain, 1);
  ASSERT_TRUE(conduct);
  EXPECT_EQ(conduct->first, 1 * kUnit);
}

TEST_F(Sales, PlainSalesPayNoBrokerAndGoThroughNoHost) {
  for (const bool plain : {false, true}) {
    const Sale sl = Sale::make(w, s, d, kHouse, kMarket, kGrain, true, kKin, 100.0, plain,
                               false, 0, 1);
    EXPECT_EQ(sl.broker_share, 0.0);
    EXPECT_FALSE(sl.through_host);
    EXPECT_EQ(sl.floor, 0.0);
  }
}

// Silk's curve falls fast enough that its whole area beyond the stock is finite: buyers
// with more coin than that would take any count, so only a bound on the count keeps the
// sale within what a stock of millionths can hold.
TEST_F(Sales, BuyersWhoCanPayForEverythingBuyABoundedCount) {
  s.holders.coin[kMarket.i()] = 4'000'000'000'000'000'000;
  const Sale sl = sale(kSilk);
  const SaleQuote q = sl.quote(w, s, d, kNaN);
  ASSERT_GT(q.units, 0);
  EXPECT_LE(q.units, 1'000'000'000'000'000'000);
  EXPECT_TRUE(std::isfinite(q.gross));
  auto done = sl.finish(w, s, d, q, 0, false, Conduct::Honest, false, std::nullopt);
  ASSERT_TRUE(done) << done.error().message;
  EXPECT_EQ(stock(kMarket, kSilk), 25 * kUnit + q.units);
}

}  // namespace t_house_trade_sale
