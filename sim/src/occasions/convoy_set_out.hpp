#pragma once
// Occasions raised as a house's convoy sets out.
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

namespace sim::occasions::convoy {
// The convoy at that position has set out. No occasion is raised yet.
Status set_out(const world::World& world, state::State& state, derived::Derived& derived,
               ids::HouseIx house, std::size_t convoy);
}  // namespace sim::occasions::convoy
