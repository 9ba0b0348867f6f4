#pragma once
// Famine notices standing in the towns' postings. No notices are posted yet: no town
// shows one.
#include <vector>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::information::postings {

// The markets with a standing famine notice, in market order.
std::vector<ids::Mkt> famine_markets(const world::World& world, const state::State& state);

}  // namespace sim::information::postings
