#include "situations/data_rec.hpp"

namespace sim::situations::data {

Result<std::vector<Plan>> build(const world::World& /*world*/) { return std::vector<Plan>{}; }

}  // namespace sim::situations::data
