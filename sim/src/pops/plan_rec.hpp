#pragma once
// The population classes' diet plan built from the world. Empty until the module is built.
namespace sim::world {
struct World;
}

namespace sim::pops::plan {

struct Plan {
  bool operator==(const Plan&) const = default;

  static Plan from_world(const world::World& world);
};

}  // namespace sim::pops::plan
