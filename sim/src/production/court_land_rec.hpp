#pragma once
// The court's takings of province land. Empty until the module is built.
#include <span>
#include <vector>

#include "core/result.hpp"

namespace sim::world {
struct World;
}
namespace sim::era {
struct ProvinceRow;
}

namespace sim::production::court_land {

struct Taking {
  bool operator==(const Taking&) const = default;
};

Result<std::vector<Taking>> build(const world::World& world,
                                  std::span<const era::ProvinceRow> provinces);

}  // namespace sim::production::court_land
