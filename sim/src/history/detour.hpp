#pragma once
// Ways around the regions that war holds on a day.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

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

namespace sim::history {

// A route for `path` that avoids the regions occupied on the state's day, kept in the
// derived route cache; none when the path needs no change. No region is held yet, so no
// path needs one.
std::optional<std::vector<ids::Edge>> route_with_cache(const world::World& world,
                                                       const state::State& state,
                                                       derived::Derived& derived,
                                                       std::span<const ids::Edge> path,
                                                       ids::Mkt from, ids::Mkt to,
                                                       std::uint8_t mask, bool laden);

}  // namespace sim::history
