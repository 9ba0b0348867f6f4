#pragma once
// The era's crisis situations, as the world holds them. Empty until the module is built.
#include <vector>

#include "core/result.hpp"

namespace sim::world {
struct World;
}

namespace sim::situations::data {

struct Plan {
  bool operator==(const Plan&) const = default;
};

// Every situation of the era; reads the event definitions, the history and the frontier
// plan already in the world.
Result<std::vector<Plan>> build(const world::World& world);

}  // namespace sim::situations::data
