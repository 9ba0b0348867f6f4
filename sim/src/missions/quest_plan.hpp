#pragma once
// The plan of the aim a house pursues.
#include <optional>

#include <boost/json/value.hpp>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::missions::quest_plan {

// The house's aim plan, or none. No plan is kept yet: none.
std::optional<boost::json::value> view(const world::World& world, const state::State& state,
                                       ids::HouseIx house);

}  // namespace sim::missions::quest_plan
