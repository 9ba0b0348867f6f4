#include "premises/host.hpp"

namespace sim::premises::host {

double keep_day(const world::World&, const state::State&, const derived::Derived&, ids::Mkt) {
  return 0.0;
}

}  // namespace sim::premises::host

namespace sim::premises::host::convoy {

std::optional<Reckoning> reckon(const world::World&, const state::State&, const derived::Derived&,
                                ids::HouseIx, const house::Convoy&) {
  return std::nullopt;
}

}  // namespace sim::premises::host::convoy
