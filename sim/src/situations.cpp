#include "situations.hpp"

namespace sim::situations {

bool held_with_holders(const world::World&, const state::State&, ids::Mkt) { return false; }

std::optional<Holder> market_holder(const world::World&, const state::State&, ids::Mkt) {
  return std::nullopt;
}

}  // namespace sim::situations
