#pragma once
// The border crossings, as the world holds them. Empty until the module is built.
#include "core/result.hpp"

namespace sim::world {
struct World;
}

namespace sim::border::access {

struct Crossing {
  bool operator==(const Crossing&) const = default;
};

// Appends a crossing, and a route for it, for every place abroad whose era data
// configures a border access.
Status build(world::World& world);

}  // namespace sim::border::access
