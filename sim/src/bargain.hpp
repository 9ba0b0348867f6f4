#pragma once
// Bargaining at the markets: the brokers and their margins.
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

namespace sim::bargain {

// Pays a bargain's margin from `payer` to the broker of market m; nothing for a margin of
// 0 or below. The brokers are not kept yet, so no margin is paid and it stays with the
// payer.
Status pay(const world::World& world, state::State& state, derived::Derived& derived, ids::Mkt m,
           ids::Holder payer, std::int64_t margin);

}  // namespace sim::bargain
