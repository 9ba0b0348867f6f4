#include "coin/crossings.hpp"

#include "world.hpp"

namespace sim::coin {

bool crossing_market(const world::World& world, ids::Mkt market) {
  for (const auto& c : world.crossings)
    if (c.market == market) return true;
  return false;
}

void paid_at_crossing(state::State&, std::int64_t) {}

}  // namespace sim::coin
