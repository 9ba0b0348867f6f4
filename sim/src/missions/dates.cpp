#include "missions/dates_rec.hpp"

namespace sim::missions::dates {

Result<std::vector<StartDate>> build(const world::World& /*world*/) {
  return std::vector<StartDate>{};
}

}  // namespace sim::missions::dates
