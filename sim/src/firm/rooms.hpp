#pragma once
// Rooms and warehouses the houses let and rent.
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
namespace sim::orders {
struct Outcome;
}

namespace sim::firm::leases {

// Whether the house has let its warehouse at the market to others. Nothing is let yet.
bool let_out(const state::State& state, ids::HouseIx house, ids::Mkt market);
// The house rents rooms of that many jian at the market. Renting is not open yet.
Result<sim::orders::Outcome> rent(const world::World& world, state::State& state,
                                  derived::Derived& derived, ids::HouseIx house, ids::Mkt market,
                                  double jian);

}  // namespace sim::firm::leases
