#pragma once
// The non-player merchants.
#include <cstdint>
#include <optional>

#include "core/result.hpp"
#include "ids.hpp"

namespace sim::state {
struct State;
}
namespace sim::world {
struct World;
}
namespace sim::derived {
struct Derived;
}

namespace sim::merchants {

// Adds to an agent's operating gain when the holder is the estate holder of a live agent;
// any other holder is ignored.
void operating_gain(state::State& state, ids::Holder holder, double amount);

// The market where a merchant (an agent, venture or border trader holder) is now; none
// while it travels, and none for any other holder.
std::optional<ids::Mkt> at(const state::State& state, ids::Holder merchant);

// The non-player merchants' day.
Status merchants_step(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::merchants
