#include "production/court_land_rec.hpp"

namespace sim::production::court_land {

Result<std::vector<Taking>> build(const world::World& /*world*/,
                                  std::span<const era::ProvinceRow> /*provinces*/) {
  return std::vector<Taking>{};
}

}  // namespace sim::production::court_land
