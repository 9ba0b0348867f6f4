#include "merchants/trip_keep.hpp"

namespace sim::merchants::man_day {

std::int64_t quoted_keep(const world::World&, const state::State&, ids::HouseIx, ids::Mkt,
                         ids::Mkt, double) {
  return 0;
}

}  // namespace sim::merchants::man_day

namespace sim::merchants::morning {

std::uint32_t dearth_count(const world::World&, const state::State&, derived::Derived&, ids::Mkt,
                           ids::Mkt) {
  return 0;
}

}  // namespace sim::merchants::morning
