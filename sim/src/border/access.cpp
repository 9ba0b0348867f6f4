#include "border/access.hpp"

namespace sim::border::access {

Status build(world::World& /*world*/) { return {}; }

std::string_view controller(const world::World& /*world*/, const state::State& /*state*/,
                            const Crossing& crossing) {
  return crossing.power;
}

const unlawful::Act* act(const world::World& /*world*/, const state::State& /*state*/,
                         const Crossing& /*crossing*/, std::span<const movement::Load> /*cargo*/,
                         bool /*homeward*/) {
  return nullptr;
}

}  // namespace sim::border::access
