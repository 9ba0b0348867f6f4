#pragma once
// What an aim run came to, as the quests view shows it.
#include <optional>

#include <boost/json/value.hpp>

#include "missions/taken.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::missions::view {

// The run's result; none for a run whose aim the world lacks. Not drawn yet: none.
std::optional<boost::json::value> result(const world::World& world, const taken::AimRun& run);

}  // namespace sim::missions::view
