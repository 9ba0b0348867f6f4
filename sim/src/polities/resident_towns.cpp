#include "polities/resident_towns.hpp"

namespace sim::polities::resident {

std::optional<ids::Holder> towns(const world::World&, const state::State&, ids::Mkt) {
  return std::nullopt;
}

bool open_road_edge(const world::World&, const state::State&, ids::Edge) { return false; }

}  // namespace sim::polities::resident
