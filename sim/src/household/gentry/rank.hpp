#pragma once
// A house's standing among the gentry. No ranks, offices or protection are kept yet: no
// house has a ranked man, none is protected and no kinsman serves in office.
#include <cstdint>
#include <vector>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::household::gentry {

// The house's men of gentry rank, by kin id.
std::vector<std::uint32_t> ranked_men(const world::World& world, const state::State& state,
                                      ids::HouseIx house);
// The house is protected. (`protected` itself is a keyword.)
bool is_protected(const state::State& state, ids::HouseIx house);
// The kinsman serves in office now: his post reached, not on leave.
bool served_now(const state::State& state, ids::HouseIx house, std::uint32_t kin);

}  // namespace sim::household::gentry
