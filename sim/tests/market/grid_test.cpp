#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "market.hpp"
#include "save/codec.hpp"

namespace t_market_grid {

using sim::ids::Good;
using sim::ids::Mkt;
using sim::market::EmbargoPair;
using sim::market::Markets;

using Pairs = std::vector<EmbargoPair>;

// Four markets of three goods, every figure distinct; market 1 embargoes two places,
// market 3 one, market 2 everything.
Markets busy() {
  Markets g = Markets::make(4, 3);
  double x = 0.5;
  for (std::size_t c = 0; c < g.cells(); ++c) {
    g.stock[c] = static_cast<std::int64_t>(c) * 1'000'003;
    for (auto* col : {&g.demand, &g.usual, &g.grain_need, &g.inflow, &g.arrivals,
                      &g.arrival_value, &g.set_price, &g.set_shift, &g.set_reference, &g.cap,
                      &g.second_cap})
      (*col)[c] = x += 0.25;
  }
  g.usual_cash = {100, 200, 300, 400};
  sim::market::embargo(g, Mkt{3}, std::vector<Mkt>{Mkt{0}});
  sim::market::embargo(g, Mkt{1}, std::vector<Mkt>{Mkt{3}, Mkt{0}});
  sim::market::embargo(g, Mkt{2}, {});
  return g;
}

TEST(MarketGrid, MakeAndExtend) {
  Markets g = Markets::make(2, 3);
  EXPECT_EQ(g.markets(), 2u);
  EXPECT_EQ(g.goods(), 3u);
  EXPECT_EQ(g.cells(), 6u);
  g.stock[5] = 9;
  g.extend(2);
  EXPECT_EQ(g.markets(), 4u);
  EXPECT_EQ(g.goods(), 3u);
  EXPECT_EQ(g.second_cap.size(), 12u);
  EXPECT_EQ(g.embargo_mode.size(), 4u);
  EXPECT_EQ(g.stock_of(Mkt{1}, Good{2}), 9);
  EXPECT_EQ(g.stock_of(Mkt{3}, Good{2}), 0);

  // Without goods only the per-market columns grow.
  Markets none = Markets::make(2, 0);
  none.extend(3);
  EXPECT_EQ(none.markets(), 5u);
  EXPECT_EQ(none.cells(), 0u);
  EXPECT_EQ(none.goods(), 0u);
  EXPECT_TRUE(none.demand.empty());
}

TEST(MarketGrid, EmbargoRules) {
  Markets g = Markets::make(5, 1);
  auto to = [](std::initializer_list<std::uint16_t> ms) {
    std::vector<Mkt> v;
    for (auto m : ms) v.push_back(Mkt{m});
    return v;
  };
  sim::market::embargo(g, Mkt{2}, to({4, 0, 4, 1}));
  sim::market::embargo(g, Mkt{0}, to({3}));
  sim::market::embargo(g, Mkt{2}, to({1, 3}));
  EXPECT_EQ(g.embargoed, (Pairs{{0, 3}, {2, 0}, {2, 1}, {2, 3}, {2, 4}}))
      << "sorted, the same destination kept once";
  EXPECT_EQ(g.embargo_mode, (std::vector<std::uint8_t>{2, 0, 2, 0, 0}));

  // An empty list makes the embargo full and drops the market's pairs only.
  sim::market::embargo(g, Mkt{2}, {});
  EXPECT_EQ(g.embargoed, (Pairs{{0, 3}}));
  EXPECT_EQ(g.embargo_mode[2], 1);
  // A full embargo stays full.
  sim::market::embargo(g, Mkt{2}, to({4}));
  EXPECT_EQ(g.embargoed, (Pairs{{0, 3}}));
  EXPECT_EQ(g.embargo_mode[2], 1);
}

TEST(MarketGrid, OneMarketCopy) {
  const Markets g = busy();
  const Markets one = g.one(Mkt{1});
  EXPECT_EQ(one.markets(), 1u);
  EXPECT_EQ(one.goods(), 3u);
  EXPECT_EQ(one.usual_cash, (std::vector<std::int64_t>{200}));
  EXPECT_EQ(one.embargo_mode, (std::vector<std::uint8_t>{2}));
  EXPECT_EQ(one.embargoed, (Pairs{{0, 0}, {0, 3}})) << "renumbered to market 0";
  for (std::uint16_t k = 0; k < 3; ++k) {
    EXPECT_EQ(one.stock_of(Mkt{0}, Good{k}), g.stock_of(Mkt{1}, Good{k}));
    EXPECT_EQ(one.second_cap[k], g.second_cap[3 + k]);
    EXPECT_EQ(one.demand[k], g.demand[3 + k]);
  }
}

TEST(MarketGrid, OneThenPutOneChangesNoByte) {
  for (std::uint16_t m = 0; m < 4; ++m) {
    Markets g = busy();
    const auto before = sim::save::encode(g);
    g.put_one(Mkt{m}, g.one(Mkt{m}));
    EXPECT_EQ(sim::save::encode(g), before) << "market " << m;
  }
}

TEST(MarketGrid, PutOneWritesFiguresAndEmbargoBack) {
  struct Case {
    const char* name;
    std::uint16_t market;
    std::uint8_t mode;
    Pairs copy_pairs;  // from market 0
    std::vector<std::uint8_t> modes;
    Pairs pairs;
  };
  const Case cases[] = {
      {"listed to none", 1, 0, {}, {0, 0, 1, 2}, {{3, 0}}},
      {"listed to full", 1, 1, {}, {0, 1, 1, 2}, {{3, 0}}},
      {"one more destination", 1, 2, {{0, 0}, {0, 2}, {0, 3}}, {0, 2, 1, 2},
       {{1, 0}, {1, 2}, {1, 3}, {3, 0}}},
      {"full to listed", 2, 2, {{0, 1}}, {0, 2, 2, 2}, {{1, 0}, {1, 3}, {2, 1}, {3, 0}}},
      {"none to listed", 0, 2, {{0, 2}, {0, 1}}, {2, 2, 1, 2},
       {{0, 1}, {0, 2}, {1, 0}, {1, 3}, {3, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Markets g = busy();
    Markets copy = g.one(Mkt{c.market});
    copy.embargo_mode[0] = c.mode;
    copy.embargoed = c.copy_pairs;
    copy.stock[1] = -7;
    copy.cap[2] = 99;
    copy.usual_cash[0] = 5;
    g.put_one(Mkt{c.market}, copy);
    EXPECT_EQ(g.embargo_mode, c.modes);
    EXPECT_EQ(g.embargoed, c.pairs);
    EXPECT_EQ(g.stock_of(Mkt{c.market}, Good{1}), -7);
    EXPECT_EQ(g.cap[c.market * 3u + 2], 99);
    EXPECT_EQ(g.usual_cash[c.market], 5);
  }
}

TEST(MarketGridDeathTest, BrokenCallsStop) {
  Markets g = busy();
  Markets wide = Markets::make(1, 4);
  EXPECT_DEATH(g.put_one(Mkt{0}, wide), "another width");
  EXPECT_DEATH(g.stock_of(Mkt{4}, Good{0}), "out of range");
  EXPECT_DEATH(g.stock_of(Mkt{0}, Good{3}), "out of range");
  EXPECT_DEATH(g.one(Mkt{4}), "out of range");
}

}  // namespace t_market_grid
