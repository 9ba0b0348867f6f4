// The automation's trade round when the player's hand takes a convoy over.
#include <gtest/gtest.h>

#include "automation/round.hpp"
#include "state.hpp"

namespace t_automation_round {

using sim::automation::round::Outward;
using sim::automation::round::Sourcing;

TEST(RoundHandOver, TheConvoysEntriesGoExceptAKeptSourcing) {
  for (bool held : {false, true}) {
    sim::state::State state;
    state.houses.list.emplace_back();
    auto& r = state.houses.list[0].round;
    for (std::uint32_t c : {4u, 5u}) {
      r.outward[c] = Outward{};
      r.sourcing[c] = Sourcing{};
      r.sourcing[c].held = held;
      r.collecting[c] = sim::ids::Mkt{2};
    }
    sim::automation::round::hand_over(state, sim::ids::HouseIx{0}, 4);
    EXPECT_FALSE(r.outward.contains(4));
    EXPECT_FALSE(r.collecting.contains(4));
    EXPECT_EQ(r.sourcing.contains(4), held);
    // The other convoy keeps everything.
    EXPECT_TRUE(r.outward.contains(5));
    EXPECT_TRUE(r.collecting.contains(5));
    EXPECT_TRUE(r.sourcing.contains(5));
  }
}

}  // namespace t_automation_round
