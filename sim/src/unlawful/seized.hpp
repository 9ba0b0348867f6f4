#pragma once
// Seized goods, and the weighing of a house's convoy against the law. The law keeps no
// weighing of parties yet: a house's convoy is weighed as a plain house, and seized goods
// are not handed anywhere.
#include <cstdint>

#include "ids.hpp"
#include "trading_party.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::unlawful {

// Hands `units` (millionths) of seized goods at the market to the state.
void to_state(const world::World& world, state::State& state, derived::Derived& derived,
              ids::Mkt market, ids::Good good, ids::Qty units);

// The weighing of the house's convoy against the law, for the man who leads it.
trading_party::ActTerms weigh_convoy(const world::World& world, const state::State& state,
                                     ids::HouseIx house, bool leads, std::uint32_t man);

}  // namespace sim::unlawful
