#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <tuple>
#include <vector>

#include "../least_world.hpp"
#include "derived.hpp"
#include "js.hpp"
#include "market.hpp"
#include "market/trade.hpp"
#include "money_areas/exchange.hpp"
#include "run/accounts.hpp"
#include "state.hpp"
#include "world.hpp"

namespace t_market_trade {

using sim::ids::Good;
using sim::ids::Holder;
using sim::ids::Mkt;
using sim::ids::Qty;
using sim::ledger::Kind;
using sim::market::Deal;
using sim::market::Lot;
using sim::market::PaymentRoute;
using sim::market::curve::Curve;
namespace market = sim::market;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr Qty kUnit = 1'000'000;

sim::world::World trade_world() {
  sim::world::World w = sim::testing::least_world();
  w.goods[0].grain = true;
  w.curve_exponents = {2.5, 2.5, 1 / 0.7, 1.0};
  w.market_names = {"Anle", "Baiyun", "Cuiping"};
  return w;
}

// Markets 0 and 1 in copper, market 2 in the second money area; goods: grain, then three
// others. Market 0 holds 40 units of grain and 25 of good 2, and coin of its own.
struct Trading : ::testing::Test {
  sim::world::World w = trade_world();
  sim::state::State s = fill(sim::state::State::make(w, 3));
  sim::derived::Derived d = sim::derived::Derived::rebuild(w, s);

  static constexpr Holder kClass{3};  // a population class of market 0
  Holder treasury() const { return Holder{w.holder_layout.treasury}; }

  static sim::state::State fill(sim::state::State st) {
    st.markets = market::Markets::make(3, 4);
    auto& g = st.markets;
    for (std::size_t m = 0; m < 3; ++m) {
      g.stock[m * 4 + 0] = 40 * kUnit;
      g.usual[m * 4 + 0] = 2;
      g.stock[m * 4 + 2] = 25 * kUnit;
      g.usual[m * 4 + 2] = 0.5;
      g.demand[m * 4 + 2] = 0.5;
    }
    for (std::size_t m = 0; m < 3; ++m) st.holders.coin[m] = 100'000;
    st.holders.coin[kClass.v] = 50'000;
    return st;
  }
  std::size_t cell(Mkt m, Good g) const { return s.markets.cell(m, g); }
  std::int64_t coin(Holder h) const { return s.holders.coin[h.v]; }
};

TEST_F(Trading, QuotedPurchasesMatchTheSalesThatUndoThem) {
  const Lot lot{30, Mkt{0}, Good{0}};
  struct Case {
    double quantity;
    Qty units;
  };
  const Case cases[] = {
      {5, 5 * kUnit},   {100, 40 * kUnit},  // more than the stock quotes the stock
      {4e-7, 0},        {5e-7, 1},          // half a millionth rounds away from zero
      {0, 0},           {-3, 0},           {12.3456785, 12'345'679},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quantity);
    const Deal got = market::quote_buy(s.markets, d.curves, lot, c.quantity);
    ASSERT_EQ(got.units, c.units);
    if (c.units == 0) {
      EXPECT_EQ(got.coin, 0);
      continue;
    }
    // Selling the same units back into the stock the purchase leaves brings what it cost.
    market::Markets after = s.markets;
    after.stock[cell(lot.market, lot.good)] -= got.units;
    const double back = static_cast<double>(got.units) / 1e6;
    EXPECT_EQ(market::quote_sell(after, d.curves, lot, back, 1), got);
    EXPECT_EQ(got.coin, market::buy_cost(s.markets, d.curves, lot.market, lot.good, 30, back));
  }
  EXPECT_EQ(s.markets.stock[cell(Mkt{0}, Good{0})], 40 * kUnit) << "quotes change nothing";
  EXPECT_EQ(market::quote_buy(s.markets, d.curves, Lot{30, Mkt{0}, Good{1}}, 2), Deal{})
      << "an empty cell";
  // A quote reads the curve the cell's inputs give now.
  s.markets.usual[cell(Mkt{1}, Good{0})] = 9;
  d.curves.mark(Mkt{1}, Good{0});
  const Curve now = d.curves.curve(s.markets, Mkt{1}, Good{0});
  market::quote_buy(s.markets, d.curves, Lot{30, Mkt{1}, Good{0}}, 1);
  EXPECT_EQ(d.curves.dirty[cell(Mkt{1}, Good{0})], 0);
  EXPECT_EQ(d.curves.rows.curves[cell(Mkt{1}, Good{0})], now);
}

TEST_F(Trading, LargestPurchaseWithinTheCash) {
  const Curve c = d.curves.fresh(s.markets, Mkt{0}, Good{0});
  const Qty stock = 40 * kUnit;
  const double f = 30, h = 40;
  auto cost = [&](Qty v) { return (c.area(h) - c.area(h - static_cast<double>(v) / 1e6)) * f; };

  EXPECT_EQ(market::quote_buy_on(stock, c, f, 5, std::nextafter(cost(1), 0.0)), Deal{})
      << "just below one millionth";
  EXPECT_EQ(market::quote_buy_on(stock, c, f, 5, cost(5 * kUnit)),
            (Deal{5 * kUnit, sim::js::round_wen(cost(5 * kUnit))}));
  EXPECT_EQ(market::quote_buy_on(stock, c, f, 5, 1e9).units, 5 * kUnit);
  EXPECT_EQ(market::quote_buy_on(stock, c, f, 2.0000004, 1e9).units, 2 * kUnit)
      << "the wanted quantity rounded to millionths";
  EXPECT_EQ(market::quote_buy_on(stock, c, f, kNaN, 1e12).units, stock) << "no limit but stock";
  EXPECT_EQ(market::quote_buy_on(stock, c, f, 90, 1e12).units, stock);
  EXPECT_EQ(market::quote_buy_on(stock, c, f, 5, kNaN), Deal{}) << "cash that is no number";
  EXPECT_EQ(market::quote_buy_on(stock, c, f, 5, 0), Deal{});
  EXPECT_EQ(market::quote_buy_on(0, c, f, 5, 100), Deal{});

  // Any cash short of the whole: the largest count of millionths it pays for.
  for (double cash : {1.0, 77.7, cost(5 * kUnit) / 2, cost(5 * kUnit) * 0.999999}) {
    SCOPED_TRACE(cash);
    const Deal got = market::quote_buy_on(stock, c, f, 5, cash);
    ASSERT_GT(got.units, 0);
    EXPECT_LE(cost(got.units), cash);
    EXPECT_GT(cost(got.units + 1), cash);
    EXPECT_EQ(got.coin, sim::js::round_wen(cost(got.units)));
  }
}

TEST_F(Trading, PurchasesPayTheMarketTakeTheStockAndNoteAsks) {
  struct Case {
    const char* name;
    Holder buyer;
    Good good;
    Kind kind;
    bool ask;
  };
  const Case cases[] = {
      {"grain by the state", treasury(), Good{0}, Kind::Purchase, true},
      {"grain by a population class", kClass, Good{0}, Kind::Purchase, false},
      {"grain as inputs", treasury(), Good{0}, Kind::Inputs, false},
      {"other goods", treasury(), Good{2}, Kind::Purchase, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s = fill(sim::state::State::make(w, 3));
    d = sim::derived::Derived::rebuild(w, s);
    s.holders.coin[c.buyer.v] = 50'000;
    const Lot lot{30, Mkt{0}, c.good};
    const std::size_t at = cell(lot.market, lot.good);
    const double usual = s.markets.usual[at];
    const Deal quoted = market::quote_buy(s.markets, d.curves, lot, 3.5);

    auto got = market::buy(s, d, PaymentRoute::ledger(), lot, c.buyer, 3.5, c.kind);
    ASSERT_TRUE(got) << got.error().message;
    EXPECT_EQ(*got, quoted);
    EXPECT_EQ(coin(c.buyer), 50'000 - quoted.coin);
    EXPECT_EQ(coin(Holder{0}), 100'000 + quoted.coin);
    EXPECT_EQ(s.markets.stock[at], (c.good == Good{0} ? 40 : 25) * kUnit - quoted.units);
    if (c.ask) {
      EXPECT_EQ(s.markets.usual[at], 3.5 / 360 + usual);
      EXPECT_EQ(d.curves.dirty[at], 1) << "the ask marks the cell";
    } else {
      EXPECT_EQ(s.markets.usual[at], usual);
    }
  }
}

TEST_F(Trading, BuyingUpToTheCashNotesNoAsk) {
  const Lot lot{30, Mkt{0}, Good{0}};
  const std::size_t at = cell(lot.market, lot.good);
  s.holders.coin[treasury().v] = 1000;
  const double usual = s.markets.usual[at];
  const Deal quoted =
      market::quote_buy_on(40 * kUnit, d.curves.fresh(s.markets, lot.market, lot.good), 30, 10, 50);
  ASSERT_GT(quoted.units, 0);
  ASSERT_LT(quoted.units, 10 * kUnit);
  auto got = market::buy_up_to(s, d, PaymentRoute::ledger(), lot, treasury(), 10, 50,
                               Kind::Purchase);
  ASSERT_TRUE(got);
  EXPECT_EQ(*got, quoted);
  EXPECT_LE(got->coin, 50);
  EXPECT_EQ(coin(treasury()), 1000 - got->coin);
  EXPECT_EQ(s.markets.stock[at], 40 * kUnit - got->units);
  EXPECT_EQ(s.markets.usual[at], usual);
  auto none = market::buy_up_to(s, d, PaymentRoute::ledger(), lot, treasury(), 10, 0,
                                Kind::Purchase);
  ASSERT_TRUE(none);
  EXPECT_EQ(*none, Deal{});
}

TEST_F(Trading, ARefusedPaymentLeavesGoodsAndFiguresAlone) {
  const Holder gone = s.holders.push(sim::holders::HolderKind::Agent, sim::ids::Area{0}, {}, 0);
  ASSERT_TRUE(s.holders.release(gone));
  const Lot lot{30, Mkt{0}, Good{0}};
  const auto grid = s.markets;
  auto got = market::buy(s, d, PaymentRoute::ledger(), lot, gone, 2, Kind::Purchase);
  ASSERT_FALSE(got);
  EXPECT_NE(got.error().message.find("has ended"), std::string::npos) << got.error().message;
  EXPECT_EQ(s.markets, grid);
  auto sold = market::sell(s, d, PaymentRoute::plain(w), lot, gone, 2, Kind::Sale);
  ASSERT_FALSE(sold);
  EXPECT_EQ(s.markets, grid);
  // The curve is refreshed for the market book only once the seller is paid.
  d.curves.mark(lot.market, lot.good);
  auto bargained = market::settle_bargained_sale(s, d, PaymentRoute::market(w), lot, gone,
                                                 2 * kUnit, 70, Kind::Sale, 12);
  ASSERT_FALSE(bargained);
  EXPECT_EQ(s.markets, grid);
  EXPECT_EQ(d.curves.dirty[cell(lot.market, lot.good)], 1);
}

TEST_F(Trading, WithoutPaymentOnlyTheGoodsMove) {
  const Lot lot{30, Mkt{0}, Good{2}};
  const auto coins = s.holders.coin;
  auto got = market::buy(s, d, PaymentRoute::none(), lot, treasury(), 4, Kind::Purchase);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->units, 4 * kUnit);
  EXPECT_GT(got->coin, 0);
  EXPECT_EQ(s.holders.coin, coins);
  EXPECT_EQ(s.markets.stock[cell(Mkt{0}, Good{2})], 21 * kUnit);
  // A market buying out of its own stock pays itself nothing, yet the goods go at their cost.
  const Deal own_cost = market::quote_buy(s.markets, d.curves, lot, 1);
  auto own = market::buy(s, d, PaymentRoute::market(w), lot, Holder{0}, 1, Kind::Purchase);
  ASSERT_TRUE(own) << own.error().message;
  EXPECT_EQ(*own, own_cost);
  EXPECT_EQ(s.holders.coin, coins);
  EXPECT_EQ(s.markets.stock[cell(Mkt{0}, Good{2})], 20 * kUnit);
  EXPECT_EQ(market::take_bought(s, d, PaymentRoute::ledger(), Mkt{0}, Good{2}, treasury(), false,
                                treasury(), 0, 500, Kind::Purchase)
                .value(),
            Deal{})
      << "no units, nothing happens";
  EXPECT_EQ(s.holders.coin, coins);
}

TEST_F(Trading, TradesGiveTheSameDealsOnEveryRoute) {
  struct Case {
    const char* name;
    PaymentRoute route;
    bool pays;
  };
  const Case cases[] = {
      {"ledger", PaymentRoute::ledger(), true},
      {"market", PaymentRoute::market(w), true},
      {"plain", PaymentRoute::plain(w), true},
      {"guilds", PaymentRoute::guilds(w, {Good{0}, true}), true},
      {"none", PaymentRoute::none(), false},
  };
  const Lot grain{30, Mkt{0}, Good{0}};
  const Lot other{30, Mkt{0}, Good{2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s = fill(sim::state::State::make(w, 3));
    d = sim::derived::Derived::rebuild(w, s);
    s.holders.coin[treasury().v] = 50'000;
    const Deal cost = market::quote_buy(s.markets, d.curves, grain, 3);
    auto bought = market::buy(s, d, c.route, grain, treasury(), 3, Kind::Purchase);
    ASSERT_TRUE(bought) << bought.error().message;
    EXPECT_EQ(*bought, cost);
    const Deal value = market::quote_sell(s.markets, d.curves, other, 2, 1);
    auto sold = market::sell(s, d, c.route, other, treasury(), 2, Kind::Sale);
    ASSERT_TRUE(sold) << sold.error().message;
    EXPECT_EQ(*sold, value);

    const std::int64_t net = c.pays ? value.coin - cost.coin : 0;
    EXPECT_EQ(coin(treasury()), 50'000 + net);
    EXPECT_EQ(coin(Holder{0}), 100'000 - net);
    EXPECT_EQ(s.markets.stock[cell(Mkt{0}, Good{0})], 37 * kUnit);
    EXPECT_EQ(s.markets.stock[cell(Mkt{0}, Good{2})], 27 * kUnit);
  }
}

TEST_F(Trading, ABargainedSaleOnEachRoute) {
  struct Case {
    const char* name;
    PaymentRoute route;
    Kind kind;
    bool pays;
    bool refreshed;  // for the market book, which sees the market routes' sales
  };
  const Case cases[] = {
      {"ledger", PaymentRoute::ledger(), Kind::Sale, true, false},
      {"market", PaymentRoute::market(w), Kind::Sale, true, true},
      {"plain", PaymentRoute::plain(w), Kind::Sale, true, true},
      {"guilds", PaymentRoute::guilds(w, {Good{2}, true}), Kind::Sale, true, true},
      {"market, a state sale", PaymentRoute::market(w), Kind::StateSale, true, false},
      {"none", PaymentRoute::none(), Kind::Sale, false, false},
  };
  const Lot lot{30, Mkt{0}, Good{2}};
  const std::size_t at = cell(lot.market, lot.good);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s = fill(sim::state::State::make(w, 3));
    d = sim::derived::Derived::rebuild(w, s);
    const std::int64_t before = coin(treasury());
    d.curves.mark(lot.market, lot.good);
    auto got = market::settle_bargained_sale(s, d, c.route, lot, treasury(), 2 * kUnit, 70,
                                             c.kind, 12);
    ASSERT_TRUE(got) << got.error().message;
    EXPECT_EQ(*got, (Deal{2 * kUnit, 58}));
    // No broker takes the margin yet, so the market keeps it on every route.
    const std::int64_t paid = c.pays ? 58 : 0;
    EXPECT_EQ(coin(treasury()), before + paid);
    EXPECT_EQ(coin(Holder{0}), 100'000 - paid);
    EXPECT_EQ(s.markets.stock[at], 27 * kUnit);
    EXPECT_EQ(d.curves.dirty[at], c.refreshed ? 0 : 1);
  }
}

TEST_F(Trading, AMarketOfAnotherAreaIsPaidThroughThePurseThere) {
  const sim::ids::Area away{1};
  ASSERT_EQ(s.holders.area[2], away);
  const auto purse = sim::money_areas::exchange::find_purse(s, treasury(), away);
  ASSERT_TRUE(purse);
  s.holders.coin[purse->v] = 20'000;
  const std::int64_t home = coin(treasury());
  EXPECT_EQ(market::holder_at(s, treasury(), Mkt{2}), *purse);
  EXPECT_EQ(market::holder_at(s, treasury(), Mkt{0}), treasury());

  const Lot lot{30, Mkt{2}, Good{0}};
  auto got = market::buy(s, d, PaymentRoute::market(w), lot, treasury(), 2, Kind::Purchase);
  ASSERT_TRUE(got) << got.error().message;
  EXPECT_GT(got->coin, 0);
  EXPECT_EQ(coin(*purse), 20'000 - got->coin);
  EXPECT_EQ(coin(Holder{2}), 100'000 + got->coin);
  EXPECT_EQ(coin(treasury()), home) << "the copper at home is not touched";

  // The market pays a sale into the same purse.
  auto sold = market::sell(s, d, PaymentRoute::plain(w), lot, treasury(), 1, Kind::Sale);
  ASSERT_TRUE(sold) << sold.error().message;
  EXPECT_EQ(coin(*purse), 20'000 - got->coin + sold->coin);
  EXPECT_EQ(coin(treasury()), home);
}

TEST_F(Trading, SalesPayTheSellerAndNoteArrivals) {
  const Lot lot{30, Mkt{0}, Good{2}};
  const std::size_t at = cell(lot.market, lot.good);
  const double raw = market::sell_value_raw(s.markets, d.curves, lot.market, lot.good, 30, 3);

  auto got = market::sell(s, d, PaymentRoute::ledger(), lot, treasury(), 3, Kind::Sale);
  ASSERT_TRUE(got);
  EXPECT_EQ(*got, (Deal{3 * kUnit, sim::js::round_wen(raw)}));
  EXPECT_EQ(coin(treasury()), got->coin);
  EXPECT_EQ(coin(Holder{0}), 100'000 - got->coin);
  EXPECT_EQ(s.markets.stock[at], 28 * kUnit);
  const double v = 3, r = static_cast<double>(got->coin);
  EXPECT_EQ(s.markets.arrivals[at], v / 90);
  EXPECT_EQ(s.markets.arrival_value[at], v * (r / (30 * v)) / 90);

  // A population class adds stock but no arrivals.
  auto by_class = market::sell(s, d, PaymentRoute::ledger(), lot, kClass, 1, Kind::Sale);
  ASSERT_TRUE(by_class);
  EXPECT_EQ(s.markets.stock[at], 29 * kUnit);
  EXPECT_EQ(s.markets.arrivals[at], v / 90);

  // A bargaining margin stays with the market.
  const std::int64_t before = coin(treasury());
  auto bargained = market::settle_bargained_sale(s, d, PaymentRoute::ledger(), lot, treasury(),
                                                 2 * kUnit, 70, Kind::Sale, 12);
  ASSERT_TRUE(bargained);
  EXPECT_EQ(*bargained, (Deal{2 * kUnit, 58}));
  EXPECT_EQ(coin(treasury()), before + 58);
  EXPECT_EQ(market::settle_bargained_sale(s, d, PaymentRoute::ledger(), lot, treasury(), 0, 70,
                                          Kind::Sale, 0)
                .value(),
            Deal{});
}

TEST_F(Trading, TheBidFallsWithTheMarketsCash) {
  struct Case {
    std::int64_t coin, usual;
    double bid;
  };
  const Case cases[] = {{500, 1000, 0.5}, {1000, 1000, 1}, {5000, 1000, 1},
                        {-20, 1000, 0},   {300, 0, 1},     {300, -5, 1}};
  for (const Case& c : cases) {
    s.holders.coin[1] = c.coin;
    s.markets.usual_cash[1] = c.usual;
    EXPECT_EQ(market::bid_factor(s, Mkt{1}), c.bid) << c.coin << " of " << c.usual;
  }

  // Selling into a market holding half its usual cash brings half the value.
  s.holders.coin[0] = 50'000;
  s.markets.usual_cash[0] = 100'000;
  const Lot lot{30, Mkt{0}, Good{2}};
  const double raw = market::sell_value_raw(s.markets, d.curves, lot.market, lot.good, 30, 4);
  EXPECT_EQ(market::units_for_cash_at_bid(s, d.curves, lot.market, lot.good, 30, 10, 50),
            market::units_for_cash(s.markets, d.curves, lot.market, lot.good, 30, 20, 50))
      << "at half the bid, cash goes twice as far";
  auto half = market::sell_at_bid(s, d, PaymentRoute::ledger(), lot, treasury(), 4, Kind::Sale);
  ASSERT_TRUE(half);
  EXPECT_EQ(half->coin, sim::js::round_wen(0.5 * raw));
}

TEST_F(Trading, SellingOnlyWhatTheMarketCanPay) {
  const Lot lot{30, Mkt{0}, Good{2}};
  const std::size_t at = cell(lot.market, lot.good);
  s.holders.coin[0] = 0;
  auto none = market::sell_payable(s, d, PaymentRoute::ledger(), lot, treasury(), 3, Kind::Sale);
  ASSERT_TRUE(none);
  EXPECT_EQ(*none, Deal{});
  EXPECT_EQ(s.markets.stock[at], 25 * kUnit);

  s.holders.coin[0] = 40;
  auto some = market::sell_payable(s, d, PaymentRoute::ledger(), lot, treasury(), 3, Kind::Sale);
  ASSERT_TRUE(some);
  EXPECT_GT(some->units, 0);
  EXPECT_LT(some->units, 3 * kUnit);
  EXPECT_LE(some->coin, 40);
  EXPECT_EQ(coin(Holder{0}), 40 - some->coin);

  s.holders.coin[0] = 1'000'000;
  auto all = market::sell_payable(s, d, PaymentRoute::ledger(), lot, treasury(), 3, Kind::Sale);
  ASSERT_TRUE(all);
  EXPECT_EQ(all->units, 3 * kUnit);
}

TEST_F(Trading, PricesOfACell) {
  const Mkt m{1};
  const Good g{2};
  const std::size_t at = cell(m, g);
  const Curve c = d.curves.curve(s.markets, m, g);
  EXPECT_EQ(market::unit_price(s.markets, d.curves, m, g, 30), c.factor(25) * 30);
  EXPECT_EQ(market::season_price(s.markets, d.curves, m, g, 30), c.factor(25) * 30)
      << "no fixed curve";

  // Units the market takes before its price falls to p bring it there.
  const double p = c.factor(25) / 2;
  const double u = market::units_above_factor(s.markets, d.curves, m, g, p);
  EXPECT_NEAR(c.factor(25 + u), p, 1e-12);
  EXPECT_EQ(market::units_above_factor(s.markets, d.curves, m, g, 0), kInf);
  EXPECT_EQ(market::units_above_factor(s.markets, d.curves, m, g, c.factor(25) * 2), 0)
      << "above the current price";
  market::set_cap(s.markets, d.curves, m, g, p / 2);
  EXPECT_EQ(market::units_above_factor(s.markets, d.curves, m, g, p), 0) << "above the cap";

  // A fixed curve's season price is its own price, under the first cap only.
  market::set_curve(s.markets, d.curves, m, g, 4, 10, 1, 0);
  struct Case {
    double set_price, cap, second_cap, want;
  };
  const Case cases[] = {{4, 0, 0, 120}, {4, 90, 0, 90}, {4, 200, 0, 120},
                        {4, 0, 50, 120}, {kNaN, 90, 0, 90}};
  for (const Case& k : cases) {
    s.markets.set_price[at] = k.set_price;
    s.markets.cap[at] = k.cap;
    s.markets.second_cap[at] = k.second_cap;
    d.curves.mark(m, g);
    EXPECT_EQ(market::season_price(s.markets, d.curves, m, g, 30), k.want)
        << k.set_price << " " << k.cap << " " << k.second_cap;
  }
}

TEST_F(Trading, TakingStockWithoutPayment) {
  const Mkt m{0};
  const Good g{2};
  EXPECT_EQ(market::take_stock(s.markets, m, g, 5 * kUnit), (market::Taken{5 * kUnit, 20 * kUnit}));
  EXPECT_EQ(market::take_stock(s.markets, m, g, 30 * kUnit), (market::Taken{20 * kUnit, 0}));
  EXPECT_EQ(market::take_stock(s.markets, m, g, -3), (market::Taken{0, 0}));
  auto taken = market::take_purchase(s, d, Mkt{0}, Good{0}, 50 * kUnit, 10);
  ASSERT_TRUE(taken);
  EXPECT_EQ(*taken, 40 * kUnit);
  EXPECT_EQ(s.markets.stock[cell(Mkt{0}, Good{0})], 0);
}

TEST_F(Trading, SettlingAPurchaseTakesAtMostTheStock) {
  // The market has no shops yet, so its own stock gives all that is taken.
  struct Case {
    Qty units, taken;
  };
  const Case cases[] = {{5 * kUnit, 5 * kUnit}, {30 * kUnit, 25 * kUnit}, {0, 0}, {-3 * kUnit, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.units);
    s.markets.stock[cell(Mkt{0}, Good{2})] = 25 * kUnit;
    auto taken = market::settle_purchase(s, d, Mkt{0}, Good{2}, c.units, 40);
    ASSERT_TRUE(taken) << taken.error().message;
    EXPECT_EQ(*taken, c.taken);
    EXPECT_EQ(s.markets.stock[cell(Mkt{0}, Good{2})], 25 * kUnit - c.taken);
  }
}

TEST_F(Trading, TheFlowBookSeesEachTrade) {
  using sim::run::accounts::Book;
  using sim::run::accounts::Side;
  using sim::run::accounts::SideType;
  d.accounts.emplace();
  d.accounts->book = Book::build(w, s, false);
  Book& book = *d.accounts->book;
  const std::uint32_t market = book.holder_place(0);

  auto bought = market::buy(s, d, PaymentRoute::ledger(), Lot{30, Mkt{0}, Good{0}}, treasury(), 2,
                            Kind::Purchase);
  ASSERT_TRUE(bought);
  auto sold = market::sell(s, d, PaymentRoute::ledger(), Lot{30, Mkt{0}, Good{2}}, treasury(), 3,
                           Kind::Sale);
  ASSERT_TRUE(sold);
  auto for_state = market::take_bought(s, d, PaymentRoute::none(), Mkt{0}, Good{3}, treasury(),
                                       true, treasury(), 0, 0, Kind::Purchase);
  ASSERT_TRUE(for_state);
  s.markets.stock[cell(Mkt{0}, Good{2})] += 4 * kUnit;
  auto by_state = market::take_bought(s, d, PaymentRoute::none(), Mkt{0}, Good{2}, treasury(),
                                      true, treasury(), kUnit, 9, Kind::Purchase);
  ASSERT_TRUE(by_state);

  const std::uint32_t party = book.side(Side{0, treasury().v}, "");
  const std::uint32_t state_side = book.side(Side{static_cast<std::uint32_t>(SideType::State), 0}, "");
  using Key = std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t>;
  using sim::run::accounts::Amount;
  const std::map<Key, Amount> want = {
      {{0, market, party, book.what("bought (purchase)")}, {2, static_cast<double>(bought->coin)}},
      {{2, party, market, book.what("sold (sale)")}, {3, static_cast<double>(sold->coin)}},
      {{2, market, state_side, book.what("bought (purchase)")}, {1, 9}},
  };
  EXPECT_EQ(book.flows, want);
}

}  // namespace t_market_trade
