#pragma once
// How a merchant household is called.
#include <string>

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

namespace sim::merchants::household {

// The household's name. Households are not named yet: empty.
std::string name(const state::State& state, ids::Id household);

}  // namespace sim::merchants::household
