#include "lending/cfg_rec.hpp"

namespace sim::lending::cfg {

Result<LendWorld> LendWorld::build(const world::World& /*world*/) { return LendWorld{}; }

}  // namespace sim::lending::cfg
