#include "people/oversight/take.hpp"

namespace sim::people::oversight {

double hand_take(const world::World&, const state::State&, ids::HouseIx, std::uint32_t) {
  return 0.0;
}

}  // namespace sim::people::oversight
