#pragma once
// The occasions table, as the world holds it. Empty until the module is built.
#include "core/result.hpp"

namespace sim::world {
struct World;
}

namespace sim::occasions::table {

struct Table {
  bool operator==(const Table&) const = default;
};

// Writes the world's occasions from its era part.
Status build(world::World& world);

}  // namespace sim::occasions::table
