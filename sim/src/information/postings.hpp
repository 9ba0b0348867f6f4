#pragma once
// Notices posted at the markets.

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::information::postings {

// Posts the opening shop notices.
void publish_shop(const world::World& world, state::State& state);

}  // namespace sim::information::postings
