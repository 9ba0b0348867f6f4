#pragma once
// The state offices' sealed money held in the money areas after copper.
#include <cstdint>
#include <vector>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::offices {

// The holder rows of the offices' sealed money in the area: none for copper, and none
// while the world has no offices plan.
std::vector<ids::Holder> area_sealed(const world::World& world, ids::Area area);

// Books a sale of sealed money for copper made to support the area's exchange rate.
void sealed_sold(const world::World& world, state::State& state, ids::Area area,
                 std::int64_t sold, std::int64_t copper);

// The holder that keeps the stores' money: the inner treasury when the offices say the
// stores are its, otherwise the first office row (the inner treasury while there is none).
ids::Holder stores_holder(const world::World& world, const state::State& state);

}  // namespace sim::offices
