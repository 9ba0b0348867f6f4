#include "offices/sealed.hpp"

#include "world.hpp"

namespace sim::offices {

// The offices plan does not list sealed money yet, so no area holds any.
std::vector<ids::Holder> area_sealed(const world::World&, ids::Area) { return {}; }

// The offices keep no books of sealed money sold until their accounts are built.
void sealed_sold(const world::World&, state::State&, ids::Area, std::int64_t, std::int64_t) {}

ids::Holder stores_holder(const world::World& world, const state::State&) {
  if (world.office_count > 0) return ids::Holder{world.office_rows_from};
  return ids::Holder{world.holder_layout.inner};
}

}  // namespace sim::offices
