#pragma once
// The quests view: every task the house has before it, as rows sorted by day.
#include <cstdint>

#include <boost/json/fwd.hpp>

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::boundary::quests {

// The view of the house at that index (below the number of houses). Never fails.
boost::json::value view(const world::World& world, const state::State& state, std::uint16_t house);

}  // namespace sim::boundary::quests
