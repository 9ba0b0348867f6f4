#include "missions.hpp"

namespace sim::missions {

Status open_house(const world::World& /*world*/, state::State& /*state*/,
                  const Mission& /*mission*/) {
  return {};
}

}  // namespace sim::missions
