#pragma once
// A house's convoy standing at a port takes a sea licence for one voyage.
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
namespace kind {
struct Licence;
}
}  // namespace sim::orders

namespace sim::house::orders::convoy_kinds {

// Everything the voyage needs, the era's sea data for it included, is checked before the
// fee is taken, so that a licence refused or missing its voyage costs nothing.
Result<sim::orders::Outcome> licence(const world::World& world, state::State& state,
                                     derived::Derived& derived, ids::HouseIx house,
                                     const sim::orders::kind::Licence& order);

}  // namespace sim::house::orders::convoy_kinds
