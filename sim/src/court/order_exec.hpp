#pragma once
// The court's own order executor. The court takes no orders yet: every kind is not its.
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

namespace sim::court::orders {

// The outcome of a court kind ("acceptContract" and the others of the court), none for a
// kind that is not the court's, or an error.
Result<std::optional<sim::orders::Outcome>> execute(const world::World& world, state::State& state,
                                                    derived::Derived& derived, ids::HouseIx house,
                                                    const sim::orders::Order& order,
                                                    bool on_arrival, bool flag);

}  // namespace sim::court::orders
