#include "letters/lost.hpp"

namespace sim::letters {

Status convoy_lost(const world::World&, state::State&, derived::Derived&, ids::HouseIx,
                   std::uint32_t, double) {
  return {};
}

}  // namespace sim::letters
