#pragma once
// Sea loans.
#include <cstdint>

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

namespace sim::sea::loans {

// The sea loans' month.
Status month(const world::World& world, state::State& state, derived::Derived& derived);

// The sea loan on the voyage of venture `number` falls due, the ship lost or `landed`; paid
// from `purse`. No sea loans are made yet, so none falls due.
Status due(const world::World& world, state::State& state, derived::Derived& derived,
           std::uint32_t number, bool landed, ids::Holder purse);

}  // namespace sim::sea::loans
