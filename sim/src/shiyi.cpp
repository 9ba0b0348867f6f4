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

std::vector<std::int64_t> loans_to(const state::State&, ids::HouseIx) { return {}; }

Status repay(const world::World&, state::State&, derived::Derived&, ids::HouseIx, std::size_t,
             double) {
  return err("the trade bureau holds no such loan");
}

}  // namespace sim::shiyi
