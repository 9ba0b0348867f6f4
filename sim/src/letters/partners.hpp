#pragma once
// The goods that letters' partners hold aboard a house's convoy.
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

namespace sim::letters {

// Units of the good aboard the convoy reserved for partners. No letters yet: none.
ids::Qty space_aboard(const state::State& state, ids::HouseIx house, std::uint32_t convoy,
                      ids::Good good);
// Whether partners hold a stake in the good aboard. No letters yet: never.
bool partners_on(const state::State& state, ids::HouseIx house, std::uint32_t convoy,
                 ids::Good good);
// Settles the partners' shares of a convoy sale. No letters yet: nothing to settle.
Status convoy_sold(const world::World& world, state::State& state, derived::Derived& derived,
                   ids::HouseIx house, std::uint32_t convoy, ids::Good good, ids::Qty units,
                   std::int64_t basis, std::int64_t net);

}  // namespace sim::letters
