// The snapshot's numeric grid: which markets show records, live values, beliefs or nothing.
#include <algorithm>
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "boundary/nums.hpp"
#include "information/wrong.hpp"
#include "market/trade.hpp"
#include "played_game.hpp"
#include "save/slots.hpp"

namespace sim::boundary::snapshot_grid_test {

using played::rice;

constexpr std::size_t kSlots = 90;

// Kept price records of the given days, every cell of a record the same four columns.
struct Kept {
  save::DaySlots slots;
  Kept(std::size_t markets, std::size_t goods) {
    slots.width = static_cast<std::uint32_t>(goods);
    slots.slot_days.assign(kSlots, -1);
    slots.fields.assign(4, std::vector<std::vector<std::uint32_t>>(kSlots));
    cells = markets * goods;
  }
  void keep(std::int32_t day, std::array<std::uint32_t, 4> columns, std::size_t reach = 0) {
    const std::size_t s = static_cast<std::size_t>(day) % kSlots;
    slots.slot_days[s] = day;
    for (std::size_t f = 0; f < 4; ++f) slots.fields[f][s].assign(reach ? reach : cells, columns[f]);
  }
  std::size_t cells = 0;
};

struct Grid {
  Game game = played::stocked_game();
  const world::World& world() const { return game.sim.world; }
  std::size_t G() const { return world().goods.size(); }
  std::size_t M() const { return world().first_county() + world().county_count; }
  std::size_t cell(std::size_t m, ids::Good g) const { return m * G() + g.i(); }
  ids::HouseIx player() const { return ids::HouseIx{0}; }
  const house::House& house() const { return game.sim.state.houses.list.at(0); }
  ids::Mkt market(std::size_t m) const { return ids::Mkt{static_cast<std::uint16_t>(m)}; }
  // A province market that is not the seat.
  std::size_t other_province() const { return house().seat.i() == 0 ? 1 : 0; }
  std::size_t county() const { return world().first_county(); }
  double live_price(std::size_t m, ids::Good g) const {
    return nums::round_to(market::unit_price(game.sim.state.markets, game.sim.derived.curves,
                                             market(m), g, world().goods[g.i()].base_price),
                          2);
  }
  void refill(const std::vector<std::int32_t>& latest, const save::DaySlots* records,
              const nums::Beliefs& beliefs = {}) {
    nums::refill(game.sim.world, game.sim.state, game.sim.derived, player(),
                 nums::Knowledge{latest, records}, beliefs, game.nums);
  }
};

TEST(SnapshotGrid, WithoutAPlayerOnlyTheEdgeFlowsAreFilled) {
  Grid t;
  auto& flows = t.game.sim.state.movement.flows;
  ASSERT_GE(flows.size(), 3u * t.G());
  const std::size_t last = t.world().routes.size() - 1;
  // Rounding takes halves away from zero.
  flows[last * t.G()] = 2.5;
  flows[last * t.G() + 1] = -2.5;
  flows[last * t.G() + 2] = 2.4;
  nums::refill(t.world(), t.game.sim.state, t.game.sim.derived, std::nullopt, {}, {}, t.game.nums);
  const Nums& n = t.game.nums;
  ASSERT_EQ(n.market_days.size(), t.M());
  ASSERT_EQ(n.prices.size(), t.M() * t.G());
  EXPECT_TRUE(std::all_of(n.market_days.begin(), n.market_days.end(), [](double d) { return d == 0; }));
  for (const auto* list : {&n.prices, &n.stocks, &n.demand, &n.inflow, &n.usual_demand})
    EXPECT_TRUE(std::all_of(list->begin(), list->end(), [](double d) { return d == 0; }));
  EXPECT_TRUE(std::none_of(n.planned.begin(), n.planned.end(), [](const auto& p) { return p.has_value(); }));
  ASSERT_EQ(n.edge_flows.size(), t.world().routes.size() * t.G());
  EXPECT_EQ(n.edge_flows[last * t.G()], 3);
  EXPECT_EQ(n.edge_flows[last * t.G() + 1], -3);
  EXPECT_EQ(n.edge_flows[last * t.G() + 2], 2);
  EXPECT_EQ(n.handed_out(6).data(), n.edge_flows.data());
  EXPECT_EQ(n.handed_out(9).data(), n.edge_flows.data());
  EXPECT_EQ(n.handed_out(2).data(), n.stocks.data());
}

TEST(SnapshotGrid, ProvinceMarketsShowTheirRecordTheOldestKeptOrLiveValues) {
  Grid t;
  t.game.sim.state.day = 100;
  const std::size_t p = t.other_province();
  const std::size_t seat = t.house().seat.i();
  const ids::Good g = rice(t.game);
  Kept kept(t.M(), t.G());
  // Day 60 and day 80 are kept; a stock of 12.25 rounds to 12.3, halves away from zero.
  kept.keep(60, {1234, 1225, 5000, 300});
  kept.keep(80, {999, 100, 10'000, 50});
  std::vector<std::int32_t> latest(t.M(), 80);
  latest[p] = 50;  // no longer kept
  std::size_t q = 0;
  while (q == p || q == seat) ++q;
  t.refill(latest, &kept.slots);
  const Nums& n = t.game.nums;
  EXPECT_EQ(n.market_days[p], 60);
  EXPECT_DOUBLE_EQ(n.prices[t.cell(p, g)], 12.34);
  EXPECT_DOUBLE_EQ(n.stocks[t.cell(p, g)], 12.3);
  EXPECT_DOUBLE_EQ(n.demand[t.cell(p, g)], 0.5);
  EXPECT_DOUBLE_EQ(n.inflow[t.cell(p, g)], 3);
  EXPECT_EQ(n.market_days[q], 80);
  EXPECT_DOUBLE_EQ(n.prices[t.cell(q, g)], 9.99);
  // Usual demand of a province market is the live column even beside a record.
  t.game.sim.state.markets.usual[t.cell(q, g)] = 17;
  t.refill(latest, &kept.slots);
  EXPECT_EQ(n.usual_demand[t.cell(q, g)], 17);
  EXPECT_DOUBLE_EQ(n.demand[t.cell(q, g)], 1);
  // Where the player's convoy stands, no record is used: the cells are live.
  EXPECT_EQ(n.market_days[seat], 80);
  EXPECT_DOUBLE_EQ(n.stocks[t.cell(seat, g)], 400);

  // Nothing kept and no latest day: live values, dated today.
  t.refill({}, nullptr);
  EXPECT_EQ(n.market_days[q], 100);
  EXPECT_EQ(n.market_days[seat], 100);
  EXPECT_DOUBLE_EQ(n.stocks[t.cell(seat, g)], 400);
  EXPECT_DOUBLE_EQ(n.demand[t.cell(seat, g)], 40);
  EXPECT_DOUBLE_EQ(n.prices[t.cell(seat, g)], t.live_price(seat, g));
  EXPECT_GT(n.prices[t.cell(seat, g)], 0);
}

TEST(SnapshotGrid, BeliefsReplaceThePricesAwayFromTheSeatAndAfterDayZero) {
  Grid t;
  const std::size_t p = t.other_province();
  const std::size_t seat = t.house().seat.i();
  const ids::Good g = rice(t.game);
  const ids::Good other{static_cast<std::uint16_t>(g.i() == 0 ? 1 : 0)};
  std::set<std::size_t> asked;
  const nums::Beliefs beliefs = [&](ids::Mkt m, std::vector<information::wrong::Belief>& out) {
    asked.insert(m.i());
    out.assign(t.G(), {});
    out[g.i()] = {1, 0.125, 0.5, 0.125, 0};  // 0.125 rounds to 0.13
    out[other.i()] = {0, 0, 0, 2.5, 1};
  };
  t.game.sim.state.day = 3;
  t.refill({}, nullptr, beliefs);
  const Nums& n = t.game.nums;
  EXPECT_TRUE(asked.count(p));
  EXPECT_FALSE(asked.count(seat));
  EXPECT_DOUBLE_EQ(n.prices[t.cell(p, g)], 0.13);
  ASSERT_TRUE(n.planned[t.cell(p, g)]);
  EXPECT_DOUBLE_EQ(*n.planned[t.cell(p, g)], 0.13);
  EXPECT_DOUBLE_EQ(n.prices[t.cell(p, other)], 2.5);
  EXPECT_DOUBLE_EQ(*n.planned[t.cell(p, other)], 2.5);
  // The seat keeps its live values and plans nothing.
  EXPECT_FALSE(n.planned[t.cell(seat, g)]);
  EXPECT_DOUBLE_EQ(n.stocks[t.cell(seat, g)], 400);

  asked.clear();
  t.game.sim.state.day = 0;
  t.refill({}, nullptr, beliefs);
  EXPECT_TRUE(asked.empty());
  EXPECT_TRUE(std::none_of(n.planned.begin(), n.planned.end(), [](const auto& x) { return x.has_value(); }));
}

TEST(SnapshotGrid, CountyMarketsGoStaleUntilAConvoyStandsThere) {
  Grid t;
  ASSERT_GT(t.world().county_count, 0u) << "the sample era has counties";
  const std::size_t c = t.county();
  const ids::Good g = rice(t.game);
  auto& grid = t.game.sim.state.markets;
  ASSERT_GT(grid.markets(), c);
  grid.stock[t.cell(c, g)] = 5'250'000;
  Kept kept(t.M(), t.G());
  kept.keep(95, {100, 100, 100, 100});
  std::vector<std::int32_t> latest(t.M(), 95);
  latest[c] = 5;  // older than the 90 days records are kept
  t.game.sim.state.day = 100;
  t.refill(latest, &kept.slots);
  const Nums& n = t.game.nums;
  EXPECT_EQ(n.market_days[c], -1);
  EXPECT_EQ(n.prices[t.cell(c, g)], 0);
  EXPECT_EQ(n.stocks[t.cell(c, g)], 0);

  // A convoy standing there makes it live at once.
  auto& convoy = t.game.sim.state.houses.list.at(0).convoys.at(0);
  convoy.travel.reset();
  convoy.at = t.market(c);
  t.refill(latest, &kept.slots);
  // Its latest day is no longer kept, so the oldest kept day is shown, with live cells.
  EXPECT_EQ(n.market_days[c], 95);
  EXPECT_DOUBLE_EQ(n.stocks[t.cell(c, g)], 5.3);  // 5.25 rounds up

  // Day 0: no staleness, and a county market without a record that reaches it is live.
  convoy.at = t.house().seat;
  t.game.sim.state.day = 0;
  Kept short_record(t.M(), t.G());
  short_record.keep(0, {100, 100, 100, 100}, c * t.G());
  t.refill(latest, &short_record.slots);
  EXPECT_EQ(n.market_days[c], 0);
  EXPECT_DOUBLE_EQ(n.stocks[t.cell(c, g)], 5.3);

  // Later, the same county without a usable record shows nothing but its day.
  t.game.sim.state.day = 1;
  t.refill(std::vector<std::int32_t>(t.M(), 0), &short_record.slots);
  EXPECT_EQ(n.market_days[c], 0);
  EXPECT_EQ(n.stocks[t.cell(c, g)], 0);
}

TEST(SnapshotGrid, BorderCrossingMarketsShowOnlyRecords) {
  Grid t;
  world::World& w = t.game.sim.world;
  const std::size_t x = w.province_count;  // an outside market
  ASSERT_LT(x, w.first_county());
  w.crossings.push_back({t.market(x), t.market(0), 0, 0, "realm"});
  auto& convoy = t.game.sim.state.houses.list.at(0).convoys.at(0);
  convoy.travel.reset();
  convoy.at = t.market(x);
  const ids::Good g = rice(t.game);
  t.game.sim.state.markets.stock[t.cell(x, g)] = 7'000'000;
  t.game.sim.state.day = 10;
  t.refill({}, nullptr);
  EXPECT_EQ(t.game.nums.market_days[x], -1);
  EXPECT_EQ(t.game.nums.stocks[t.cell(x, g)], 0);

  Kept kept(t.M(), t.G());
  kept.keep(8, {500, 300, 0, 0});
  t.refill(std::vector<std::int32_t>(t.M(), 8), &kept.slots);
  EXPECT_EQ(t.game.nums.market_days[x], 8);
  EXPECT_DOUBLE_EQ(t.game.nums.stocks[t.cell(x, g)], 3);
}

TEST(SnapshotGrid, MoreCrossingsThanEdgesBeforeTheCountyRoadsStopAtTheFirstEdge) {
  Grid t;
  world::World& w = t.game.sim.world;
  ASSERT_GE(w.routes.size(), 3u);
  auto& flows = t.game.sim.state.movement.flows;
  std::fill(flows.begin(), flows.end(), 4.0);
  // The county roads begin at edge 1; three crossings would reach back to edge -2.
  w.counties.roads_from = 1;
  w.counties.roads_to = 2;
  for (int i = 0; i < 3; ++i) w.crossings.push_back({t.market(w.province_count), t.market(0), 0, 0, "realm"});
  nums::refill(w, t.game.sim.state, t.game.sim.derived, std::nullopt, {}, {}, t.game.nums);
  const auto& ef = t.game.nums.edge_flows;
  ASSERT_EQ(ef.size(), w.routes.size() * t.G());
  EXPECT_TRUE(std::all_of(ef.begin(), ef.begin() + static_cast<std::ptrdiff_t>(t.G()), [](double v) { return v == 0; }));
  EXPECT_TRUE(std::all_of(ef.begin() + static_cast<std::ptrdiff_t>(t.G()), ef.end(), [](double v) { return v == 4; }));

  // With the county roads at edge 3 and one crossing, only edge 2 is cleared.
  w.counties.roads_from = 3;
  w.counties.roads_to = 4;
  w.crossings.resize(1);
  nums::refill(w, t.game.sim.state, t.game.sim.derived, std::nullopt, {}, {}, t.game.nums);
  for (std::size_t e = 0; e < 4 && e < w.routes.size(); ++e)
    EXPECT_EQ(ef[e * t.G()], e == 2 ? 0 : 4) << "edge " << e;
}

TEST(SnapshotGrid, ASecondRefillKeepsTheStorageAndTheCurveCache) {
  Grid t;
  const ids::Good g = rice(t.game);
  auto& curves = t.game.sim.derived.curves;
  const std::size_t seat_cell = t.cell(t.house().seat.i(), g);
  ASSERT_LT(seat_cell, curves.dirty.size());
  curves.dirty[seat_cell] = 1;  // a marked cell is priced without storing its curve
  const market::Curves before = curves;
  t.game.sim.state.day = 4;
  t.refill({}, nullptr);
  const Nums first = t.game.nums;
  const std::array<const void*, 8> storage{
      t.game.nums.market_days.data(), t.game.nums.prices.data(), t.game.nums.planned.data(),
      t.game.nums.stocks.data(),      t.game.nums.demand.data(), t.game.nums.inflow.data(),
      t.game.nums.usual_demand.data(), t.game.nums.edge_flows.data()};
  t.refill({}, nullptr);
  const std::array<const void*, 8> again{
      t.game.nums.market_days.data(), t.game.nums.prices.data(), t.game.nums.planned.data(),
      t.game.nums.stocks.data(),      t.game.nums.demand.data(), t.game.nums.inflow.data(),
      t.game.nums.usual_demand.data(), t.game.nums.edge_flows.data()};
  EXPECT_EQ(storage, again);
  EXPECT_EQ(t.game.nums.prices, first.prices);
  EXPECT_EQ(t.game.nums.planned, first.planned);
  EXPECT_EQ(t.game.nums.edge_flows, first.edge_flows);
  EXPECT_TRUE(curves == before);
  EXPECT_GT(t.game.nums.prices[seat_cell], 0);
}

}  // namespace sim::boundary::snapshot_grid_test
