#pragma once
// A house's convoy arriving from a border visit or over a border crossing.
#include <cstddef>
#include <cstdint>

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

namespace sim::border::visit {

// Whether the convoy comes back from a visit; its visit is then removed. No convoy goes
// on a visit yet.
bool returning(state::State& state, ids::HouseIx house, std::uint32_t convoy);

}  // namespace sim::border::visit

namespace sim::border::access {

// The convoy (by position) came over the world's crossing at `crossing` (its index). The
// patrols do not search convoys yet.
Status arrive(const world::World& world, state::State& state, derived::Derived& derived,
              std::size_t crossing, ids::HouseIx house, std::size_t convoy);

}  // namespace sim::border::access
