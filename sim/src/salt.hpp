#pragma once
// The salt monopoly.
#include <cstdint>
#include <vector>

#include "core/result.hpp"
#include "market/curve_rec.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::salt {

// The salt districts' price responses for a day, placed into the curve configuration.
std::vector<market::curve::Response> responses(const world::World& world, std::int32_t day);

// The salt merchants' day.
Status merchants_daily(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::salt
