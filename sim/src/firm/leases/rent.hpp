#pragma once
// Renting rooms at a market.
#include <cstdint>
#include <optional>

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
namespace sim::orders {
struct Outcome;
}

namespace sim::firm::leases {

// The rent order: rooms for the house at the market, `jian` of them or the order's
// usual size. No rooms are let yet: refused "rent: not available yet", and nothing changes.
Result<orders::Outcome> rent(const world::World& world, state::State& state,
                             derived::Derived& markets, ids::HouseIx house, ids::Mkt market,
                             std::optional<std::uint32_t> jian);

// Sets the day of the lease most recently taken. No lease is kept yet: nothing changes.
void mark_last_lease(state::State& state, std::int32_t day);

}  // namespace sim::firm::leases
