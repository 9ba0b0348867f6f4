#pragma once
// Men at their posts.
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

namespace sim::people::post {

// The posts' monthly close.
Status close_monthly(const world::World& world, state::State& state, derived::Derived& derived);
// The posts' daily close.
Status close_daily(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::people::post
