#include "polities/qingtang_tolls.hpp"

#include "ending.hpp"
#include "polities/resident_roads.hpp"

namespace sim::polities::qingtang {

// The state keeps no flag that closes the road again yet, so an opened road stays open.
bool road_opened(const world::World& world, const state::State& state) {
  const std::optional<Road> r = road(world);
  if (!r) return false;
  const std::int32_t day = ending::dated_day(state);
  return day >= r->opens[0] || day >= r->opens[1];
}

}  // namespace sim::polities::qingtang
