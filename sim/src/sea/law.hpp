#pragma once
// The sea's law, checked against the era's unlawful acts and licences.
#include "core/result.hpp"

namespace sim::world {
struct World;
}
namespace sim::movement {
struct TravelWorld;
}

namespace sim::sea::law {

// Changes nothing; fails with the first fault of the era's sea law.
Status check(const world::World& world, const movement::TravelWorld& travel);

}  // namespace sim::sea::law
