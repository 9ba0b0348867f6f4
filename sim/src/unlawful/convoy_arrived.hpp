#pragma once
// The unlawful-trade law on a house's convoy arriving.
#include <cstddef>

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

namespace sim::unlawful {

// The law on the house's convoy (by position) arriving where it stands from `from`. Not
// searched yet.
Status convoy_arrived(const world::World& world, state::State& state, derived::Derived& derived,
                      ids::HouseIx house, std::size_t convoy, ids::Mkt from);

}  // namespace sim::unlawful
