#pragma once
// The sea loans on the houses' convoys, known by the convoy's sea-loan key.
#include <cstdint>
#include <string_view>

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

namespace sim::sea::loans {

// The sea loan under `key` falls due, `why` being "lost" or "landed". No sea loan is
// made on a convoy yet, so none falls due.
Status convoy_due(const world::World& world, state::State& state, derived::Derived& derived,
                  std::uint64_t key, std::string_view why);

}  // namespace sim::sea::loans
