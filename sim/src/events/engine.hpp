#pragma once
// The events engine.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/result.hpp"
#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::events::engine {

// Settles the event contracts that are due.
Status settle_contracts(const world::World& world, state::State& state,
                        derived::Derived& derived);

// The ids of the state's pending events, in their order. The state keeps none yet.
std::vector<std::uint32_t> pending_ids(const state::State& state);

// The choice the house's automation would take in the pending event at `at` of the
// state's list; the event stays pending and nothing changes.
Result<std::int32_t> auto_choose(const world::World& world, const state::State& state,
                                 derived::Derived& derived, ids::HouseIx house, std::size_t at);

}  // namespace sim::events::engine
