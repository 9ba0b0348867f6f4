// The monthly upkeep of a house's buildings: its lines in order, paid to the towns, and paid
// only as far as the house's money reaches.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "exec_fixture.hpp"
#include "holders.hpp"
#include "house/buildings.hpp"
#include "house_rec.hpp"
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

}  // namespace t_house_buildings
