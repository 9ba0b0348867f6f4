#pragma once
// The era's starting dates, as the world holds them. Empty until the module is built.
#include <vector>

#include "core/result.hpp"

namespace sim::world {
struct World;
}

namespace sim::missions::dates {

struct StartDate {
  bool operator==(const StartDate&) const = default;
};

Result<std::vector<StartDate>> build(const world::World& world);

}  // namespace sim::missions::dates
