#pragma once
// The era's missions, as the world holds them. Empty until the module is built.
#include <string>
#include <vector>

#include "core/result.hpp"

namespace sim::world {
struct World;
}

namespace sim::missions::data {

struct Plan {
  std::string id;
  std::string opening_kind;  // the kind of house its opening makes ("shopkeeper", ...)
  std::string date;          // its opening date text
  bool operator==(const Plan&) const = default;
};

// Every mission of the era, in era order.
Result<std::vector<Plan>> build(const world::World& world);

}  // namespace sim::missions::data
