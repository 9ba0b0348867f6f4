#pragma once
// Occasions: the slots through which the chronicle puts its moments to a house.
#include <string>
#include <string_view>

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

namespace sim::occasions {

// The text the occasion slot would put to the house now, raising what it raises. The
// slots are not read yet: the text is empty and nothing is raised.
Result<std::string> preview(const world::World& world, state::State& state,
                            derived::Derived& derived, ids::HouseIx house, std::string_view slot);

}  // namespace sim::occasions
