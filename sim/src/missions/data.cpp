#include "missions/data_rec.hpp"

namespace sim::missions::data {

Result<std::vector<Plan>> build(const world::World& /*world*/) { return std::vector<Plan>{}; }

}  // namespace sim::missions::data
