#pragma once
// Whether the Liao examination takes the sons of a house.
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

namespace sim::household::liao_exam {

// Whether the Liao examination is open to the house. Its rules are not kept yet: open.
bool open(const world::World& world, const state::State& state, ids::HouseIx house);

}  // namespace sim::household::liao_exam
