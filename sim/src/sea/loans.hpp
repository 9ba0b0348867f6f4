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

// The sea loans the house gave and has not marked off, less those it took. No sea loans
// are made yet: 0.
std::int64_t net_of(const state::State& state, ids::HouseIx house);

// The sea loans' month.
Status month(const world::World& world, state::State& state, derived::Derived& derived);

// The sea loan on the voyage of venture `number` falls due, the ship lost or `landed`; paid
// from `purse`. No sea loans are made yet, so none falls due.
Status due(const world::World& world, state::State& state, derived::Derived& derived,
           std::uint32_t number, bool landed, ids::Holder purse);

}  // namespace sim::sea::loans
