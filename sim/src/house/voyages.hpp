#pragma once
// The sea in a house's move orders: a storm that keeps a convoy in port, and the voyage
// between a home market and a place abroad.
#include <cstddef>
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
struct Order;
struct Outcome;
}  // namespace sim::orders

namespace sim::house::orders {

// When a storm stands at the port and the way's first edge is at sea, the convoy at that
// position waits for it to pass, unless the player ordered it to sail into the storm.
// None when the storm does not stop the departure.
std::optional<sim::orders::Outcome> storm_order(const world::World& world, state::State& state,
                                                ids::HouseIx house, std::size_t convoy,
                                                ids::Mkt port, ids::Edge first,
                                                const sim::orders::Order& order, bool from_waiting,
                                                bool check_only);

// The convoy at that position sails between a home market and a place abroad, by ships
// alone, in the season's window.
Result<sim::orders::Outcome> voyage(const world::World& world, state::State& state,
                                    derived::Derived& derived, ids::HouseIx house,
                                    const sim::orders::Order& order, std::size_t convoy,
                                    ids::Mkt to, bool hidden, bool from_waiting, bool check_only);

}  // namespace sim::house::orders
