#pragma once
// The advance the court pays on an offer, and whether a house's backing covers it.
#include <cstdint>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::court {
struct Offer;
}

namespace sim::court::advance {

enum class Backing : std::uint8_t { Covered, ShortOfBacking };

// Whether the house's backing covers the offer's advance. Advances are not paid yet:
// covered.
Backing backing(const world::World& world, const state::State& state, ids::HouseIx house,
                const Offer& offer);

}  // namespace sim::court::advance
