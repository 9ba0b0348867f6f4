#include "policies.hpp"
#include "policies/world_rec.hpp"

namespace sim::policies {

Result<std::optional<PolicyWorld>> PolicyWorld::build(const world::World& /*world*/) {
  return std::optional<PolicyWorld>{};
}

Status close_yearly(const world::World&, state::State&, derived::Derived&) { return {}; }
Status close_daily(const world::World&, state::State&, derived::Derived&) { return {}; }
Status markets_daily(const world::World&, state::State&, derived::Derived&) { return {}; }
Status convoys_daily(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::policies
