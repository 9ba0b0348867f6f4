#pragma once
// State policies.
#include <cstddef>
#include <optional>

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

namespace sim::policies {

// The state's recorded status of the policy: none when it was never set in this game.
std::optional<bool> recorded(const state::State& state, std::size_t policy);

// The policies' yearly close.
Status close_yearly(const world::World& world, state::State& state, derived::Derived& derived);
// The policies' daily close.
Status close_daily(const world::World& world, state::State& state, derived::Derived& derived);
// The policies' day at the markets.
Status markets_daily(const world::World& world, state::State& state, derived::Derived& derived);
// The policies' convoys of the day.
Status convoys_daily(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::policies
