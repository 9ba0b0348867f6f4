#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <mutex>
#include <vector>

#include "market.hpp"
#include "market/curve.hpp"

namespace t_market_curves {

using sim::ids::Good;
using sim::ids::Mkt;
using sim::market::Curves;
using sim::market::Markets;
using sim::market::QuoteEntry;
using sim::market::curve::CurveCfg;
using sim::market::curve::Response;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Rows 0-1 provinces, 2 a place abroad, 3-4 counties; goods: grain, then two others.
CurveCfg cfg() {
  CurveCfg c;
  c.exponents = {2.5, 1 / 0.7, 1.0};
  c.grain = {1, 0, 0};
  c.responses = {{1, 1, 3.0, 1}, {1, 2, 4.0, 0}, {3, 2, 5.0, 1}};
  c.provinces = 2;
  c.first_county = 3;
  c.end_county = 5;
  return c;
}

Markets grid() {
  Markets g = Markets::make(5, 3);
  for (std::size_t c = 0; c < g.cells(); ++c) {
    g.usual[c] = 1.0 + static_cast<double>(c);
    g.demand[c] = 0.5 + static_cast<double>(c) / 4;
    g.inflow[c] = static_cast<double>(c % 3);
    g.stock[c] = 1'000'000 * static_cast<std::int64_t>(c);
  }
  g.set_reference[1 * 3 + 1] = 40;
  g.set_price[1 * 3 + 1] = 2;
  g.set_shift[1 * 3 + 1] = 5;
  return g;
}

bool all_clean(const Curves& c) {
  for (auto d : c.dirty)
    if (d != 0) return false;
  return true;
}

TEST(MarketCurves, NewCacheHasEveryCellBuiltOnce) {
  const Markets g = grid();
  const Curves c = Curves::make(cfg(), g);
  ASSERT_EQ(c.rows.curves.size(), 15u);
  EXPECT_TRUE(all_clean(c));
  EXPECT_EQ(c.rows.rebuilds, std::vector<std::uint32_t>(15, 1));
  EXPECT_EQ(c.quotes.size(), 5u);
  for (std::uint16_t m = 0; m < 5; ++m)
    for (std::uint16_t k = 0; k < 3; ++k)
      EXPECT_EQ(c.rows.curves[m * 3u + k],
                sim::market::curve::work(c.cfg, m, k, c.inputs(g, Mkt{m}, Good{k})));
}

TEST(MarketCurves, InputsTakeUsualDemandInTheRealmOnly) {
  Markets g = grid();
  Curves c = Curves::make(cfg(), g);
  for (std::uint16_t m = 0; m < 5; ++m) {
    const std::size_t at = m * 3u + 2;
    const auto in = c.inputs(g, Mkt{m}, Good{2});
    EXPECT_EQ(in[0], m == 2 ? g.demand[at] : g.usual[at]) << "row " << m;
    EXPECT_EQ(in[1], g.demand[at]);
    EXPECT_EQ(in[2], g.inflow[at]);
  }
  const auto fixed = c.inputs(g, Mkt{1}, Good{1});
  EXPECT_EQ((std::array<double, 5>{fixed[3], fixed[4], fixed[5], fixed[6], fixed[7]}),
            (std::array<double, 5>{0, 0, 2, 5, 40}));
  EXPECT_EQ(c.fresh(g, Mkt{1}, Good{1}).exponent, 3.0)
      << "the response's exponent";
}

TEST(MarketCurves, FreshStoresOnceAndCurveNeverWrites) {
  Markets g = grid();
  Curves c = Curves::make(cfg(), g);
  const std::size_t at = 4 * 3 + 1;
  g.usual[at] = 9;
  c.mark(Mkt{4}, Good{1});

  const sim::market::curve::Curve seen = c.curve(g, Mkt{4}, Good{1});
  EXPECT_EQ(c.dirty[at], 1) << "curve leaves the cell marked";
  EXPECT_EQ(c.rows.rebuilds[at], 1u);
  EXPECT_NE(c.rows.curves[at], seen);

  EXPECT_EQ(c.fresh(g, Mkt{4}, Good{1}), seen);
  EXPECT_EQ(c.dirty[at], 0);
  EXPECT_EQ(c.rows.rebuilds[at], 2u);
  c.fresh(g, Mkt{4}, Good{1});
  EXPECT_EQ(c.rows.rebuilds[at], 2u) << "a second call changes nothing";
  EXPECT_EQ(c.curve(g, Mkt{4}, Good{1}), seen);
}

TEST(MarketCurves, RefreshRebuildsOnlyMarkedCells) {
  Markets g = grid();
  Curves c = Curves::make(cfg(), g);
  g.cap[0] = 0.5;  // changed without marking: the cache keeps the old curve
  g.usual[7] = 30;
  c.mark(Mkt{2}, Good{1});
  c.refresh(g);
  std::vector<std::uint32_t> counts(15, 1);
  counts[7] = 2;
  EXPECT_EQ(c.rows.rebuilds, counts);
  EXPECT_TRUE(all_clean(c));
  // The unmarked change is not seen, and a place abroad builds from demand, not usual.
  EXPECT_EQ(c.rows.curves, Curves::make(cfg(), grid()).rows.curves);
  EXPECT_NE(c.rows.curves, Curves::make(cfg(), g).rows.curves);
}

TEST(MarketCurves, MarkEmptiesOnlyThatGoodsQuote) {
  Markets g = grid();
  Curves c = Curves::make(cfg(), g);
  auto& q = c.quotes[3];
  q.reach(3);
  for (std::uint16_t k = 0; k < 3; ++k)
    q.entries[k] = c.entry(g, Mkt{3}, Good{k}, 1.5, 7);
  c.mark(Mkt{3}, Good{1});
  EXPECT_EQ(q.entries[0].state, QuoteEntry::kClean);
  EXPECT_EQ(q.entries[1].state, QuoteEntry::kEmpty);
  EXPECT_EQ(q.entries[2].state, QuoteEntry::kClean);
  c.mark(Mkt{4}, Good{0});  // a market whose quote cache never grew
  EXPECT_TRUE(c.quotes[4].entries.empty());
}

TEST(MarketCurves, QuoteEntryReuse) {
  Markets g = grid();
  Curves c = Curves::make(cfg(), g);
  const Mkt m{0};
  const Good k{2};
  const std::size_t at = 2;
  const QuoteEntry clean = c.entry(g, m, k, 1.5, 7);
  EXPECT_EQ(clean.state, QuoteEntry::kClean);
  EXPECT_TRUE(c.reusable(clean, g, m, k, 1.5));
  EXPECT_FALSE(c.reusable(clean, g, m, k, 1.25)) << "another weight";
  g.stock[at] += 1;
  EXPECT_FALSE(c.reusable(clean, g, m, k, 1.5)) << "another stock";
  g.stock[at] -= 1;
  QuoteEntry empty = clean;
  empty.state = QuoteEntry::kEmpty;
  EXPECT_FALSE(c.reusable(empty, g, m, k, 1.5));

  // A marked cell takes only an entry made from the same inputs while marked.
  g.inflow[at] = 3;
  c.mark(m, k);
  EXPECT_FALSE(c.reusable(clean, g, m, k, 1.5));
  const QuoteEntry dirty = c.entry(g, m, k, 1.5, 7);
  EXPECT_EQ(dirty.state, QuoteEntry::kDirty);
  EXPECT_TRUE(c.reusable(dirty, g, m, k, 1.5));
  g.cap[at] = 4;
  EXPECT_FALSE(c.reusable(dirty, g, m, k, 1.5));
  g.cap[at] = 0;
  // Rebuilding counts: neither entry holds afterwards.
  c.fresh(g, m, k);
  EXPECT_FALSE(c.reusable(dirty, g, m, k, 1.5));
  EXPECT_FALSE(c.reusable(clean, g, m, k, 1.5));
  EXPECT_TRUE(c.reusable(c.entry(g, m, k, 1.5, 7), g, m, k, 1.5));
}

TEST(MarketCurves, OneMarketCopyAndBack) {
  Markets g = grid();
  Curves c = Curves::make(cfg(), g);
  c.mark(Mkt{1}, Good{2});
  c.quotes[1].reach(2);
  c.quotes[3].reach(2);

  const Curves one = c.one(Mkt{1});
  EXPECT_EQ(one.cfg.responses, (std::vector<Response>{{0, 1, 3.0, 1}, {0, 2, 4.0, 0}}));
  EXPECT_EQ(one.cfg.provinces, 2u);
  EXPECT_EQ(one.cfg.first_county, 3u);
  EXPECT_EQ(one.rows.curves.size(), 3u);
  EXPECT_EQ(one.dirty, (std::vector<std::uint8_t>{0, 0, 1}));
  ASSERT_EQ(one.quotes.size(), 1u);
  EXPECT_TRUE(one.quotes[0].entries.empty());

  const Curves before = c;
  c.put_one(Mkt{1}, one);
  EXPECT_EQ(c, before);
  EXPECT_TRUE(c.quotes[1].entries.empty()) << "written back: the market's quotes go";
  EXPECT_EQ(c.quotes[3].entries.size(), 2u);

  // The copy's work comes back; its settings do not.
  Markets g1 = g.one(Mkt{1});
  Curves work = c.one(Mkt{1});
  work.fresh(g1, Mkt{0}, Good{2});
  work.cfg.quote_days = 1;
  c.put_one(Mkt{1}, work);
  EXPECT_EQ(c.dirty[1 * 3 + 2], 0);
  EXPECT_EQ(c.rows.rebuilds[1 * 3 + 2], 2u);
  EXPECT_EQ(c.rows.curves[1 * 3 + 2], before.curve(g, Mkt{1}, Good{2}));
  EXPECT_EQ(c.cfg, before.cfg);
}

TEST(MarketCurves, CopiesHaveQuoteCachesOfTheirOwn) {
  Markets g = grid();
  Curves c = Curves::make(cfg(), g);
  c.quotes[2].reach(3);
  const Curves copy = c;
  EXPECT_EQ(copy, c);
  EXPECT_EQ(copy.quotes.size(), 5u);
  for (const auto& q : copy.quotes) EXPECT_TRUE(q.entries.empty());
  std::lock_guard hold(c.quotes[2].lock);
  EXPECT_TRUE(const_cast<Curves&>(copy).quotes[2].lock.try_lock()) << "no lock is shared";
  const_cast<Curves&>(copy).quotes[2].lock.unlock();
}

TEST(MarketCurvesDeathTest, BrokenCallsStop) {
  Markets g = grid();
  Curves c = Curves::make(cfg(), g);
  Curves narrow = Curves::make(cfg(), Markets::make(1, 3));
  narrow.rows.curves.pop_back();
  EXPECT_DEATH(c.put_one(Mkt{0}, narrow), "another width");
  EXPECT_DEATH(c.mark(Mkt{5}, Good{0}), "out of range");
  EXPECT_DEATH(Curves::make(cfg(), Markets::make(2, 4)), "counts of goods");
}

}  // namespace t_market_curves
