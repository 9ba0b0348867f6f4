#pragma once
// The realm's coin stock.
#include <cstdint>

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

namespace sim::coin {

// Moves `amount` wen from the market rows of the markets with population classes into
// the `receiver` row, shared in proportion to the coin each holds (a negative holding
// counts as none). Coin only changes hands; nothing is booked.
void take_from_markets(const world::World& world, state::State& state, std::int64_t amount,
                       std::uint32_t receiver);

// Settles the coin stock of a new game.
Status open(const world::World& world, state::State& state);

// The coin stock's yearly close.
Status close_yearly(const world::World& world, state::State& state, derived::Derived& derived);
// The coin stock's monthly close: wear, loss and melting.
Status close_monthly(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::coin
