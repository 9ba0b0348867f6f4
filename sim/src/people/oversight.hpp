#pragma once
// Oversight.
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

namespace sim::people::oversight {

// The handling counts of the day.
Status close_daily(const world::World& world, state::State& state, derived::Derived& derived);

// The card the house keeps at the market on the merchant household of that agent. No
// cards are kept yet: null.
boost::json::value card(const world::World& world, const state::State& state, ids::HouseIx house,
                        ids::Mkt market, ids::Id agent);
}  // namespace sim::people::oversight
