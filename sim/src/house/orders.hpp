#pragma once
// The house's own orders: trade, moves, storing, building, assigning, borrowing and the
// house's settings. The door of orders offers every order here first.
#include <cstdint>
#include <optional>

#include "core/result.hpp"
#include "ids.hpp"
#include "polities/resident_market.hpp"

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
struct Kind;
struct Order;
struct Outcome;
namespace kind {
struct SetHandling;
}
namespace queued {
struct Prepared;
}
}  // namespace sim::orders

namespace sim::house::orders {

// Whether the kind is one the house carries out itself.
bool owns(const sim::orders::Kind& kind);

// Carries out a house order: its outcome, or none when the kind is not the house's.
// `resident` is the house's resident market at the order's market, where one serves it.
Result<std::optional<sim::orders::Outcome>> execute(
    const world::World& world, state::State& state, derived::Derived& derived,
    ids::HouseIx house, const sim::orders::Order& order, bool on_arrival,
    const std::optional<polities::resident_market::ResidentMarket>& resident,
    std::optional<sim::orders::queued::Prepared>* prepared);

// Sets how the goods of a convoy or of the warehouse at a market are handled.
Result<sim::orders::Outcome> set_handling(const world::World& world, state::State& state,
                                          derived::Derived& derived, ids::HouseIx house,
                                          const sim::orders::kind::SetHandling& order,
                                          bool on_arrival);

}  // namespace sim::house::orders
