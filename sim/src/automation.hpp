#pragma once
// House automation.
#include <cstdint>
#include <optional>
#include <vector>

#include <boost/json/fwd.hpp>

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
}

namespace sim::automation {

// The day's automation of the houses the player left to their stewards.
Status automate_houses(const world::World& world, state::State& state, derived::Derived& derived);

// Lays the house's trade round on the state before the automation decides for it. The
// rounds keep nothing to lay yet.
void lay_round(const world::World& world, state::State& state, ids::HouseIx house);

// The orders the automation would give the house today, restricted to `system` when one
// is given; `question` marks a steward's question, whose working the automation writes into
// the reckoning in the caches' slot. The automation decides nothing yet: no orders.
std::vector<orders::Order> automate_with_round(const world::World& world,
                                                       state::State& state,
                                                       derived::Derived& derived,
                                                       ids::HouseIx house,
                                                       std::optional<std::uint8_t> system,
                                                       bool question);

// The house's finance picture: {"uses": [...], "sources": [...]}, each item naming its kind
// under "use" or "source". Nothing is weighed yet: both lists empty.
boost::json::value finance_view(const world::World& world, const state::State& state,
                                 const derived::Derived& derived, ids::HouseIx house);

}  // namespace sim::automation
