#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "../least_world.hpp"
#include "derived.hpp"
#include "market.hpp"
#include "state.hpp"
#include "world.hpp"

namespace t_market_figures {

using sim::ids::Good;
using sim::ids::Mkt;
using sim::ledger::Kind;
using sim::market::Curves;
using sim::market::Markets;
namespace market = sim::market;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Row 0 a province, row 1 a place abroad, rows 2-3 counties; good 0 is grain, 1 and 2 not.
sim::market::curve::CurveCfg cfg() {
  sim::market::curve::CurveCfg c;
  c.exponents = {2.5, 1 / 0.7, 1.0};
  c.grain = {1, 0, 0};
  c.provinces = 1;
  c.first_county = 2;
  c.end_county = 4;
  return c;
}

struct Figures : ::testing::Test {
  Markets grid = Markets::make(4, 3);
  Curves curves = Curves::make(cfg(), grid);

  std::size_t at(Mkt m, Good g) const { return grid.cell(m, g); }
  bool marked(Mkt m, Good g) const { return curves.dirty[at(m, g)] != 0; }
  void clean() { curves.refresh(grid); }
};

TEST_F(Figures, SettersMarkOnlyWhatChanges) {
  const Mkt m{1};
  const Good g{2};
  market::set_cap(grid, curves, m, g, 0);
  EXPECT_FALSE(marked(m, g)) << "the value it had";
  market::set_cap(grid, curves, m, g, 2.5);
  EXPECT_TRUE(marked(m, g));
  EXPECT_EQ(grid.cap[at(m, g)], 2.5);
  clean();
  market::set_cap(grid, curves, m, g, kNaN);
  EXPECT_TRUE(marked(m, g));
  clean();
  market::set_cap(grid, curves, m, g, kNaN);
  EXPECT_TRUE(marked(m, g)) << "a value that is no number always changes";
  clean();
  market::set_demand(grid, curves, m, g, 4);
  market::set_sub(grid, curves, m, Good{1}, 3);
  EXPECT_TRUE(marked(m, g));
  EXPECT_TRUE(marked(m, Good{1}));
  EXPECT_FALSE(marked(m, Good{0}));
  EXPECT_EQ(grid.demand[at(m, g)], 4);
  EXPECT_EQ(grid.second_cap[at(m, Good{1})], 3);
}

TEST_F(Figures, FixedCurves) {
  struct Case {
    double price, reference, shift, least, set_shift, set_reference;
  };
  const Case cases[] = {
      {2, 30, 0, 0, 1e-9, 30 + 1e-9},
      {2, 30, 4, 6, 6, 36},
      {2, 30, 8, 6, 8, 38},
      {2, 30, kNaN, 5, 5, 35},
      {2, 30, kNaN, kNaN, 1e-9, 30 + 1e-9},
      {2, -4, 3, 0, 3, 3},
      {2, kNaN, 3, 0, 3, 3},
  };
  const Mkt m{0};
  const Good g{1};
  for (const Case& c : cases) {
    clean();
    market::set_curve(grid, curves, m, g, c.price, c.reference, c.shift, c.least);
    EXPECT_TRUE(marked(m, g));
    EXPECT_EQ(grid.set_price[at(m, g)], c.price);
    EXPECT_EQ(grid.set_shift[at(m, g)], c.set_shift) << c.shift << " " << c.least;
    EXPECT_EQ(grid.set_reference[at(m, g)], c.set_reference) << c.reference;
  }
  clean();
  market::set_curve(grid, curves, m, g, 2, 30, 4, 6);
  EXPECT_TRUE(marked(m, g)) << "the same curve again still marks";
  clean();
  market::clear_curve(grid, curves, m, g);
  EXPECT_TRUE(marked(m, g));
  EXPECT_EQ(grid.set_reference[at(m, g)], 0);
  EXPECT_EQ(grid.set_shift[at(m, g)], 0);
  EXPECT_EQ(grid.set_price[at(m, g)], 0);
}

TEST_F(Figures, UsualDemandAndAsksOnlyInTheRealm) {
  struct Case {
    Mkt m;
    bool realm;
  };
  for (const Case& c : {Case{Mkt{0}, true}, Case{Mkt{1}, false}, Case{Mkt{3}, true}}) {
    const Good g{2};
    grid.usual[at(c.m, g)] = 1;
    clean();
    market::note_ask(grid, curves, c.m, g, 36);
    EXPECT_EQ(grid.usual[at(c.m, g)], c.realm ? 36.0 / 360 + 1 : 1) << c.m.v;
    EXPECT_EQ(marked(c.m, g), c.realm);
    clean();
    market::add_usual(grid, curves, c.m, g, 2);
    EXPECT_EQ(grid.usual[at(c.m, g)], c.realm ? 36.0 / 360 + 1 + 2 : 1);
    EXPECT_EQ(marked(c.m, g), c.realm);
  }
  clean();
  market::note_ask(grid, curves, Mkt{0}, Good{1}, 0);
  market::note_ask(grid, curves, Mkt{0}, Good{1}, -2);
  market::add_usual(grid, curves, Mkt{0}, Good{1}, 0);
  EXPECT_FALSE(marked(Mkt{0}, Good{1})) << "nothing asked, nothing added";
  EXPECT_EQ(grid.usual[at(Mkt{0}, Good{1})], 0);
}

TEST_F(Figures, SmoothingWantsAndDemand) {
  const Mkt m{0};
  grid.usual[at(m, Good{0})] = 5;
  grid.usual[at(m, Good{1})] = 5;
  clean();
  const std::vector<double> wants = {50, 41, 0};
  market::note_wants(grid, curves, m, wants);
  EXPECT_EQ(grid.usual[at(m, Good{0})], 5) << "grain is left to its own wants";
  EXPECT_EQ(grid.usual[at(m, Good{1})], (41 - 5.0) * (1.0 / 360) + 5);
  EXPECT_FALSE(marked(m, Good{0}));
  EXPECT_TRUE(marked(m, Good{1}));
  EXPECT_FALSE(marked(m, Good{2})) << "0 wanted of 0 is no change";

  // Grain wants: the shortest list decides how many goods are smoothed.
  clean();
  const std::vector<Good> grains = {Good{0}, Good{2}};
  const std::vector<double> wanted = {25}, need = {8, 9};
  market::note_grain_wants(grid, curves, m, grains, wanted, need);
  EXPECT_EQ(grid.usual[at(m, Good{0})], (25 - 5.0) * (1.0 / 360) + 5);
  EXPECT_EQ(grid.grain_need[at(m, Good{0})], 8 * (1.0 / 10));
  EXPECT_EQ(grid.grain_need[at(m, Good{2})], 0);
  EXPECT_TRUE(marked(m, Good{0}));
  clean();
  const std::vector<double> same = {grid.usual[at(m, Good{0})]};
  market::note_grain_wants(grid, curves, m, grains, same, need);
  EXPECT_NE(grid.grain_need[at(m, Good{0})], 8 * (1.0 / 10)) << "the need is always smoothed";
  EXPECT_FALSE(marked(m, Good{0})) << "but marks nothing";

  // The day's demand and inflow: both written when either changes, then the row rebuilt.
  grid.demand[at(m, Good{1})] = 2;
  grid.inflow[at(m, Good{1})] = 30;
  const std::uint32_t before = curves.rows.rebuilds[at(m, Good{1})];
  const std::uint32_t untouched = curves.rows.rebuilds[at(m, Good{2})];
  const std::vector<double> observed = {0, 12, 0}, inflow = {0, 3, 0};
  market::update_demand(grid, curves, m, observed, inflow);
  EXPECT_EQ(grid.demand[at(m, Good{1})], (12 - 2.0) * (1.0 / 10) + 2);
  EXPECT_EQ(grid.inflow[at(m, Good{1})], (1 - 1.0 / 30) * 30 + 3);
  EXPECT_EQ(curves.rows.rebuilds[at(m, Good{1})], before + 1);
  EXPECT_EQ(curves.rows.rebuilds[at(m, Good{2})], untouched) << "no change, no rebuild";
  for (std::uint16_t k = 0; k < 3; ++k) EXPECT_FALSE(marked(m, Good{k})) << "the row is current";
}

TEST_F(Figures, ArrivalsComeAndFade) {
  market::note_inflow(grid, 3, Mkt{1}, Good{2}, 10, 40, 1.5);
  market::note_inflow(grid, 3, Mkt{1}, Good{2}, 10, 0, 1.5);
  market::note_inflow(grid, 3, Mkt{1}, Good{2}, 10, kNaN, 1.5);
  EXPECT_EQ(grid.arrivals[at(Mkt{1}, Good{2})], 4);
  EXPECT_EQ(grid.arrival_value[at(Mkt{1}, Good{2})], 6);
  EXPECT_FALSE(marked(Mkt{1}, Good{2})) << "arrivals shape no curve";

  sim::world::World w = sim::testing::least_world();
  w.goods[0].grain = true;
  sim::state::State s = sim::state::State::make(w, 1);
  s.markets = Markets::make(3, 4);
  sim::derived::Derived d = sim::derived::Derived::rebuild(w, s);
  for (std::size_t c = 0; c < s.markets.cells(); ++c) {
    s.markets.arrivals[c] = 9;
    s.markets.arrival_value[c] = 18;
  }
  ASSERT_TRUE(market::age_arrivals(w, s, d));
  const double keep = 1 - 1.0 / 90;
  for (std::size_t c = 0; c < s.markets.cells(); ++c) {
    const bool grain = c % 4 == 0;
    EXPECT_EQ(s.markets.arrivals[c], grain ? 9 : 9 * keep) << c;
    EXPECT_EQ(s.markets.arrival_value[c], grain ? 18 : 18 * keep) << c;
  }
}

TEST_F(Figures, CountyGrainPurchases) {
  sim::world::World w = sim::testing::least_world();
  sim::state::State s = sim::state::State::make(w, 1);
  s.markets = grid;
  const sim::ids::Holder trader{w.holder_layout.treasury};
  const sim::ids::Holder cls{w.holder_layout.class_base};
  struct Case {
    const char* name;
    Mkt m;
    Good g;
    sim::ids::Holder buyer;
    Kind kind;
    bool county;
    double ask, carried;
  };
  const Case cases[] = {
      {"by a carrier", Mkt{3}, Good{0}, trader, Kind::Purchase, true, 3, 3.0 / 360},
      {"as inputs", Mkt{3}, Good{0}, trader, Kind::Inputs, true, 3, 0},
      {"by a population class", Mkt{3}, Good{0}, cls, Kind::Purchase, true, 0, 0},
      {"not grain", Mkt{3}, Good{1}, trader, Kind::Purchase, false, 0, 0},
      {"not a county", Mkt{0}, Good{0}, trader, Kind::Purchase, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s.markets = grid;
    s.carrier_purchases.clear();
    EXPECT_EQ(market::note_county_grain_purchase(s, curves, c.m, c.g, c.buyer, 3'000'000, c.kind),
              c.county);
    EXPECT_EQ(s.markets.usual[at(c.m, c.g)], c.ask / 360);
    const std::size_t slot = (3 - 2) * 3 + 0;
    const double carried = s.carrier_purchases.size() > slot ? s.carrier_purchases[slot] : 0;
    EXPECT_EQ(carried, c.carried);
  }
}

}  // namespace t_market_figures
