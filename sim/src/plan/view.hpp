#pragma once
// A house's plan and its review as the house record shows them.
#include <cstdint>

#include <boost/json/fwd.hpp>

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

namespace sim::plan {

// The house's plan. No plan is kept yet: null.
boost::json::value plan_json(const world::World& world, const state::State& state,
                             ids::HouseIx house);
// The review of the house's plan. None is kept yet: null.
boost::json::value review_json(const state::State& state, ids::HouseIx house);

}  // namespace sim::plan
