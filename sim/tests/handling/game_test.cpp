// What the handling changes in the game when it delivers goods to a house's convoy.
#include <gtest/gtest.h>

#include "handling.hpp"
#include "handling/outside.hpp"
#include "house_rec.hpp"
#include "movement.hpp"
#include "../sample_world.hpp"

namespace t_handling_game {

using sim::ids::Good;
using sim::ids::Mkt;

// Goods handed aboard a convoy that has already set out travel to its end with the rest:
// they are counted as heading there, so its arrival can take them off again.
TEST(HandlingGame, GoodsAboardAConvoyOnTheRoadHeadForItsEnd) {
  sim::state::State state = sim::testing::opened_sample().state;
  const std::size_t goods = sim::testing::sample_world().goods.size();
  const Mkt end{3};
  const Good good{2};
  sim::house::House house;
  house.id = "carrier";
  for (const bool travelling : {false, true}) {
    sim::house::Convoy c;
    c.id = travelling ? 2 : 1;
    c.cargo.assign(goods, 0);
    c.cost_basis.assign(goods, 0);
    if (travelling) {
      c.travel.emplace();
      c.travel->to = end;
    }
    house.convoys.push_back(c);
  }
  state.houses.list.push_back(house);
  const sim::ids::HouseIx ix{static_cast<sim::ids::HouseIx::rep>(state.houses.size() - 1)};
  const std::size_t cell = end.i() * goods + good.i();
  ASSERT_LT(cell, state.movement.heading.size());
  const sim::ids::Qty before = state.movement.heading[cell];

  const auto& game = sim::handling::game();
  ASSERT_TRUE(game.put_convoy(state, ix, 1, {good, 3 * sim::ids::kUnit, 30}));
  EXPECT_EQ(state.movement.heading[cell], before) << "a convoy at rest carries nothing away";
  ASSERT_TRUE(game.put_convoy(state, ix, 2, {good, 4 * sim::ids::kUnit, 40}));
  EXPECT_EQ(state.movement.heading[cell], before + 4 * sim::ids::kUnit);
  const sim::movement::Load load{good, 4 * sim::ids::kUnit};
  EXPECT_TRUE(state.movement.not_heading(end, std::span(&load, 1)));
}

}  // namespace t_handling_game
