#include "occasions/table_rec.hpp"

namespace sim::occasions::table {

Status build(world::World& /*world*/) { return {}; }

}  // namespace sim::occasions::table
