#pragma once
// Storm bulletins passed on by travellers.
#include <cstdint>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::sea::storms {

// A traveller from `from` (set out on `departed`) that travelled from `p` (the edge begun
// on `began`) to `q` brings the storm bulletins it heard. No bulletins are kept yet.
void told(const world::World& world, state::State& state, ids::Mkt from, std::int32_t departed,
          ids::Mkt p, std::int32_t began, ids::Mkt q);

}  // namespace sim::sea::storms
