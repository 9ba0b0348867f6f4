#pragma once
// The sea's law, checked against the era's unlawful acts and licences.
#include <cstdint>
#include <vector>

#include "core/result.hpp"
#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::movement {
struct TravelWorld;
}
namespace sim::state {
struct State;
}

namespace sim::sea::law {

// Changes nothing; fails with the first fault of the era's sea law.
Status check(const world::World& world, const movement::TravelWorld& travel);

// The goods that the landing of venture `number` bought whole for the state. The state's
// purchase of landed goods is not built, so none.
std::vector<ids::Good> bought_whole(const state::State& state, std::uint32_t number);

}  // namespace sim::sea::law
