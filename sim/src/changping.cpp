#include "changping.hpp"
#include "changping/world_rec.hpp"

namespace sim::changping {

Result<ChangpingWorld> ChangpingWorld::build(const world::World& /*world*/) {
  return ChangpingWorld{};
}

Status famine_close_monthly(const world::World&, state::State&, derived::Derived&) { return {}; }
Status markets_daily(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::changping
