#pragma once
// The chronicle's records of a house's children's upbringing.
#include <string>
#include <string_view>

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

namespace sim::household::upbringing {

// Writes the record `key` with the token "name" to the house's chronicle. The chronicle
// is not kept yet.
void record(const world::World& world, state::State& state, ids::HouseIx house,
            std::string_view key, const std::string& name);

}  // namespace sim::household::upbringing
