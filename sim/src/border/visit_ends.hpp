#pragma once
// The two ends of the Xia visit road, which the map joins by the Zhenrong visit edge.
#include <optional>
#include <utility>

#include "ids.hpp"

namespace sim::world {
struct World;
}

namespace sim::border::visit {

// The first and second endpoint markets of the Xia visit route; none while the world
// does not name them (nothing names them yet).
std::optional<std::pair<ids::Mkt, ids::Mkt>> xia_endpoints(const world::World& world);

}  // namespace sim::border::visit
