#pragma once
// The sea trade plan built from the world. Empty until the module is built.
namespace sim::world {
struct World;
}

namespace sim::sea {

struct Plan {
  bool operator==(const Plan&) const = default;

  static Plan from_world(const world::World& world);
};

}  // namespace sim::sea
