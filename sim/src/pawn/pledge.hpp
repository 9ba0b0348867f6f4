#pragma once
// The goods a pawnshop takes in pledge.
#include <cstddef>
#include <optional>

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

namespace sim::pawn::pledge {

// The good's place among the pledge goods. The pledge goods are not kept yet: none.
std::optional<std::size_t> index(const world::World& world, ids::Good good);

}  // namespace sim::pawn::pledge
