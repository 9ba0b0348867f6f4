#pragma once
// What the foreign powers allow a house seated under them for its sons' study.
#include <optional>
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

namespace sim::polities::xingqing {
// Whether the market is the Xingqing place and its resident market is closed to the house.
// The Xingqing residence is not kept yet: never.
bool study_closed(const world::World& world, const state::State& state, ids::HouseIx house,
                  ids::Mkt seat);
}  // namespace sim::polities::xingqing

namespace sim::polities {
// The power that controls the market under the Nanjing arrangement. None kept yet: none.
std::optional<std::string> nanjing_controller(const world::World& world,
                                              const state::State& state, ids::Mkt market);
}  // namespace sim::polities
