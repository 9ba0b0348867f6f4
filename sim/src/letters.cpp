#include "letters.hpp"

namespace sim::letters {

std::int64_t loans_net(const world::World&, const state::State&, ids::HouseIx, std::int32_t) {
  return 0;
}

Status close_monthly(const world::World&, state::State&, derived::Derived&) { return {}; }
Status convoys_daily(const world::World&, state::State&, derived::Derived&) { return {}; }
Status events_daily(const world::World&, state::State&, derived::Derived&) { return {}; }

std::vector<Venture> ventures(const state::State&) { return {}; }

}  // namespace sim::letters
