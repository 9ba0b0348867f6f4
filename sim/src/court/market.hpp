#pragma once
// The court's own market.
#include <optional>

#include "ids.hpp"

namespace sim::world {
struct World;
}

namespace sim::court {

// The court's market, when the world's court names one. No court plan names it yet.
std::optional<ids::Mkt> court_market(const world::World& world);

}  // namespace sim::court
