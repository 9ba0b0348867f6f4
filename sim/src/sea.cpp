#include "sea.hpp"
#include "sea/plan_rec.hpp"
#include "sea_rec.hpp"

namespace sim::sea {

Sea Sea::make(const world::World& /*world*/) { return {}; }

Plan Plan::from_world(const world::World& /*world*/) { return {}; }

Status year_step(const world::World&, state::State&, derived::Derived&) { return {}; }
Status state_sales_step(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::sea

namespace sim::sea {

void note_landing(state::State&, std::uint32_t, ids::Mkt) {}

Status land(const world::World&, state::State&, derived::Derived&, std::span<const merchants::Line>,
            ids::Holder, ids::Mkt, bool) {
  return {};
}

}  // namespace sim::sea
