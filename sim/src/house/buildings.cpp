#include "house/buildings.hpp"

namespace sim::house::buildings {

Status pay_upkeep(const world::World&, state::State&, ids::HouseIx) { return {}; }

}  // namespace sim::house::buildings
