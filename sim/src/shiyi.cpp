#include "shiyi.hpp"
#include "shiyi_rec.hpp"
#include "shiyi/world_rec.hpp"

namespace sim::shiyi {

Shiyi Shiyi::make(const world::World& /*world*/) { return {}; }

std::int64_t owed_by(const state::State&, ids::HouseIx) { return 0; }

}  // namespace sim::shiyi

namespace sim::shiyi {

Result<ShiyiWorld> ShiyiWorld::build(const world::World& /*world*/) { return ShiyiWorld{}; }

Status close_daily(const world::World&, state::State&, derived::Derived&) { return {}; }
Status markets_daily(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::shiyi
