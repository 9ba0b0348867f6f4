#pragma once
// The bandit bands and the houses' convoys on the road.
#include <cstddef>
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

namespace sim::bands {

// Whether a band stops the house's convoy (by position) before it travels this road hour.
// No band is out on the roads yet, so none stops it.
Result<bool> convoy_before_travel(const world::World& world, state::State& state,
                                  derived::Derived& derived, ids::HouseIx house,
                                  std::size_t convoy);

// The convoy reached `market` and is about to take `next`: whether it halts there for the
// rest of the road hour to wait for company. Nobody waits for company yet.
Result<bool> on_convoy_next_leg(const world::World& world, state::State& state,
                                derived::Derived& derived, ids::HouseIx house,
                                std::size_t convoy, ids::Mkt market, ids::Edge next);

// The bands let go of a convoy whose trip ended. Nothing holds a party yet.
void clear_convoy(state::State& state, ids::HouseIx house, std::uint32_t convoy);

}  // namespace sim::bands
