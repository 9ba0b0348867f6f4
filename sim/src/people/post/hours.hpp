#pragma once
// The working double-hours of men at their posts.
#include <cstdint>

#include "core/result.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::people::post::hours {

// One working double-hour of every man able to attend, given the hour that just ended.
Status hour(const world::World& world, state::State& state, derived::Derived& derived,
            std::uint8_t old_hour);

}  // namespace sim::people::post::hours
