#pragma once
// The era's starting dates, as the world holds them. Empty until the module is built.
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/result.hpp"

namespace sim::world {
struct World;
}

namespace sim::missions::dates {

struct StartDate {
  std::int32_t day = 0;
  bool operator==(const StartDate&) const = default;
};

Result<std::vector<StartDate>> build(const world::World& world);

// The starting date of that date text, or "{} is not one of the era's starting dates".
Result<StartDate> at(const world::World& world, std::string_view date);

}  // namespace sim::missions::dates
