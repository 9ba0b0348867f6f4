#pragma once
// What a crossing asks of those who go over it.
#include <span>
#include <string_view>

#include "border/access_rec.hpp"
#include "movement_rec.hpp"

namespace sim::state {
struct State;
}
namespace sim::unlawful {
struct Act;
}

namespace sim::border::access {

// The power that holds the crossing now; its customs store keeps what its patrol takes.
// Nothing moves the crossings' holders yet, so it is the one the crossing names.
std::string_view controller(const world::World& world, const state::State& state,
                            const Crossing& crossing);

// The act of the realm's law committed by crossing with `cargo`, `homeward` when the
// party comes from the partner's market. The crossings' law is not read yet: no act.
const unlawful::Act* act(const world::World& world, const state::State& state,
                         const Crossing& crossing, std::span<const movement::Load> cargo,
                         bool homeward);

}  // namespace sim::border::access
