#pragma once
// What a man's regard makes of goods he carried under an unlawful act.
#include <cstdint>

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::unlawful {
struct Act;
}

namespace sim::people::regard {
// Records that the man carried goods of `value` wen under the act. Regard does not weigh
// such acts yet: nothing is recorded.
void carried(const world::World& world, state::State& state, std::uint32_t man,
             const unlawful::Act& act, double value);
}  // namespace sim::people::regard
