#pragma once
// The prefect of a place. No prefects are kept yet: no place has one.
#include <optional>
#include <string>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::people::favour {

// The prefect's person key.
std::optional<std::string> prefect(const world::World& world, const state::State& state,
                                   ids::Mkt market);

}  // namespace sim::people::favour
