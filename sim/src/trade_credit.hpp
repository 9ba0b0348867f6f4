#pragma once
// Trade credit.
#include "core/result.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::trade_credit {

// The trade credit's day for the merchants.
Status merchants_daily(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::trade_credit
