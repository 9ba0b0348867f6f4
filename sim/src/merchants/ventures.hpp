#pragma once
// The merchants' ventures as the road reaches them.
#include "core/result.hpp"
#include "ids.hpp"
#include "merchants/ventures_rec.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::merchants {

// The venture `venture` when its id is current and its row active; else none.
Venture* venture_at(state::State& state, ids::Id venture);

// The merchant `agent` comes with a venture to `market`. The merchants' knowledge of the
// markets they reach is not built, so nothing changes.
void came_to(state::State& state, ids::Id agent, ids::Mkt market);

}  // namespace sim::merchants

namespace sim::merchants::trade {

// The merchant loses the goods and coin of `venture` on the road. The merchants' books
// are not built, so the venture keeps what it carries.
Status lose_on_road(const world::World& world, state::State& state, derived::Derived& derived,
                    ids::Id venture);

// A market's holder in a crisis seizes the cargo of `venture`. Not built: nothing is taken.
Status seize(const world::World& world, state::State& state, derived::Derived& derived,
             ids::Id venture);

}  // namespace sim::merchants::trade
