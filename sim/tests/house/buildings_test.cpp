// The monthly upkeep of a house's buildings, paid to the towns as far as the house's money
// reaches, and the day's work of its workshops: as far as inputs and money allow.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "exec_fixture.hpp"
#include "holders.hpp"
#include "house/buildings.hpp"
#include "house_rec.hpp"
#include "labour/wage.hpp"
#include "market/trade.hpp"
#include "market_rec.hpp"
#include "state.hpp"
#include "world.hpp"

namespace t_house_buildings {

using sim::ids::Mkt;
using sim::testing::house_exec::Game;
using sim::testing::house_exec::kSeat;
using sim::testing::house_exec::kThere;

// The coin of the town class at the province market.
std::int64_t& town_coin(Game& g, Mkt market) {
  const auto& layout = g.world.holder_layout;
  const std::size_t row =
      layout.class_base + std::size_t{layout.classes} * market.i() + g.world.roles.town;
  return g.state.holders.coin.at(row);
}

sim::house::Workshop workshop(std::uint32_t id, Mkt market, bool running) {
  sim::house::Workshop w;
  w.id = id;
  w.market = market;
  w.level = 1;
  w.running = running;
  return w;
}

// A warehouse where the convoy stands, a branch at the seat, and a workshop at each market,
// the one at the seat stopped.
Game builder(std::int64_t coin) {
  Game g(coin);
  g.house().branches.push_back({std::nullopt, kSeat});
  g.house().workshops = {workshop(1, kThere, true), workshop(2, kSeat, false)};
  return g;
}

TEST(HouseUpkeep, EachBuildingPaysItsTownInOrderAsFarAsTheMoneyReaches) {
  // One money area, so that nothing is lost to the exchange.
  const auto& areas = sim::testing::sample_world().area_of_market;
  ASSERT_EQ(areas.at(kSeat.i()), areas.at(kThere.i()));
  struct Case {
    std::int64_t coin;
    std::int64_t to_seat;   // the branch, then the stopped workshop
    std::int64_t to_there;  // the warehouse, then the running workshop
  };
  // 1000 for the warehouse, 3000 for the branch, 2000 for each workshop, in that order.
  const std::vector<Case> cases{
      {10000, 3000 + 2000, 1000 + 2000},
      {8000, 3000 + 2000, 1000 + 2000},
      {5000, 3000 + 0, 1000 + 1000},
      {2234, 1234, 1000},
      {0, 0, 0},
  };
  for (const Case& c : cases) {
    Game g = builder(c.coin);
    const std::int64_t seat_before = town_coin(g, kSeat), there_before = town_coin(g, kThere);
    ASSERT_TRUE(sim::house::buildings::pay_upkeep(g.world, g.state, g.derived, g.h)) << c.coin;
    EXPECT_EQ(town_coin(g, kSeat) - seat_before, c.to_seat) << c.coin;
    EXPECT_EQ(town_coin(g, kThere) - there_before, c.to_there) << c.coin;
    EXPECT_EQ(g.state.holders.coin[g.house().holder.v],
              c.coin - c.to_seat - c.to_there)
        << c.coin;
  }
}

// A smithy (half a unit of firewood to a unit of tools, 400 tools and 6 hands a level) at
// the market where the house has its warehouse.
struct Smithy {
  Game g;
  std::size_t kind = 0;
  sim::ids::Good firewood = sim::testing::sample_good("firewood");
  sim::ids::Good tools = sim::testing::sample_good("tools");

  Smithy(std::int64_t coin, double firewood_units, bool running) : g(coin) {
    kind = g.world.workshop_index.at("smithy");
    sim::house::Workshop w = workshop(1, kThere, running);
    w.kind = static_cast<std::uint16_t>(kind);
    g.house().workshops = {w};
    g.house().warehouses[kThere][firewood.i()] =
        static_cast<sim::ids::Qty>(firewood_units * sim::ids::kUnit);
  }
  double stock(sim::ids::Good good) {
    return static_cast<double>(g.house().warehouses[kThere][good.i()]) / sim::ids::kUnit;
  }
  std::int64_t& coin() { return g.state.holders.coin[g.house().holder.v]; }
};

// The sample world with a day wage of 40 wen in every province; the sample era names none.
const sim::world::World& paid_world() {
  static const sim::world::World world = [] {
    sim::world::World w = sim::testing::sample_world();
    w.opening_wages.assign(w.province_count, 40.0);
    return w;
  }();
  return world;
}

TEST(HouseWorkshop, RunsAsFarAsItsStoredInputsAndItsMoneyReach) {
  const sim::world::World& world = paid_world();
  const double wage = sim::labour::wage(world, Smithy(0, 0, true).g.state, kThere);
  ASSERT_EQ(wage, 40.0);
  const double day_wages = 6 * wage;  // a full day of a level-1 smithy
  const auto quarter = static_cast<std::int64_t>(day_wages / 4);
  struct Case {
    const char* name;
    std::int64_t coin;
    double firewood;
    bool running;
    double tools;  // made and stored
  };
  const std::vector<Case> cases{
      {"inputs for more than a day", 1'000'000, 300, true, 400},
      {"half the inputs a day needs", 1'000'000, 100, true, 200},
      // A day's full wages must be payable before any of it is worked.
      {"money for a quarter of the wages", quarter, 300, true, 0},
      {"money for the wages exactly", static_cast<std::int64_t>(day_wages), 300, true, 400},
      {"no money for a wage", 0, 300, true, 0},
      {"a stopped workshop", 1'000'000, 300, false, 0},
  };
  for (const Case& c : cases) {
    Smithy s(c.coin, c.firewood, c.running);
    ASSERT_TRUE(sim::house::buildings::run_workshop(world, s.g.state, s.g.derived, s.g.h, 0))
        << c.name;
    EXPECT_NEAR(s.stock(s.tools), c.tools, 1e-6) << c.name;
    EXPECT_NEAR(s.stock(s.firewood), c.firewood - c.tools / 2, 1e-6) << c.name;
    EXPECT_EQ(c.coin - s.coin(), std::llround(c.tools / 400 * day_wages)) << c.name;
  }
}

TEST(HouseWorkshop, WithoutAWarehouseOrItsInputsInTheMarketItAsksButDoesNotRun) {
  Smithy s(1'000'000, 0, true);
  s.g.house().warehouses.clear();
  sim::market::Markets& grid = s.g.state.markets;
  grid = sim::market::Markets::make(s.g.world.all_markets, s.g.world.goods.size());
  s.g.derived = sim::derived::Derived::rebuild(s.g.world, s.g.state);
  const std::size_t cell = grid.cell(kThere, s.firewood);
  const double usual = grid.usual[cell];
  const sim::state::State before = s.g.state;
  ASSERT_TRUE(sim::house::buildings::run_workshop(s.g.world, s.g.state, s.g.derived, s.g.h, 0));
  EXPECT_GT(s.g.state.markets.usual[cell], usual) << "the smithy's ask for firewood";
  s.g.state.markets.usual[cell] = usual;
  EXPECT_TRUE(s.g.state == before);
}

TEST(HouseWorkshop, BuyingItsInputsItRunsAsMuchAsTheHouseCanPayFor) {
  const sim::world::World& world = paid_world();
  Smithy s(0, 0, true);
  s.g.house().warehouses.clear();
  sim::market::Markets& grid = s.g.state.markets;
  grid = sim::market::Markets::make(world.all_markets, world.goods.size());
  for (sim::ids::Good good : {s.firewood, s.tools}) {
    const std::size_t cell = grid.cell(kThere, good);
    grid.stock[cell] = 1000 * sim::ids::kUnit;
    grid.usual[cell] = 40;
    grid.demand[cell] = 40;
  }
  s.g.derived = sim::derived::Derived::rebuild(world, s.g.state);

  // What a run of x tools costs: its firewood at the market and its wages, 0.6 wen a tool.
  sim::state::State quoted = s.g.state;
  sim::derived::Derived curves = s.g.derived;
  auto bill = [&](double x) {
    const sim::market::Lot lot{world.goods[s.firewood.i()].base_price, kThere, s.firewood};
    return sim::market::quote_buy(quoted.markets, curves.curves, lot, 0.5 * x).coin +
           std::llround(x * 240 / 400);
  };
  const std::int64_t coin = bill(200) / 2;
  ASSERT_GT(coin, 240) << "the day's full wages are payable";
  s.coin() = coin;
  const sim::ids::Qty firewood_before = grid.stock_of(kThere, s.firewood);

  ASSERT_TRUE(sim::house::buildings::run_workshop(world, s.g.state, s.g.derived, s.g.h, 0));
  const double bought =
      static_cast<double>(firewood_before - s.g.state.markets.stock_of(kThere, s.firewood)) /
      sim::ids::kUnit;
  const double run = bought / 0.5;
  ASSERT_GT(run, 0);
  ASSERT_LT(run, 200);
  EXPECT_LE(bill(run), coin);
  EXPECT_GT(bill(run + 1), coin) << "one tool more is beyond the house's money";
  // Without a warehouse the tools are sold at once.
  EXPECT_GT(s.g.state.markets.stock_of(kThere, s.tools), 1000 * sim::ids::kUnit);
}

}  // namespace t_house_buildings
