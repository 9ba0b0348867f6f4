#pragma once
// House information: knowledge, news and price records.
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

namespace sim::information {

// Records the day's market facts into the information buffer.
Status record_buffer(const world::World& world, state::State& state, derived::Derived& derived);
// The day's update of what every house knows.
Status update_known(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::information
