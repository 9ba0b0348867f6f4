#include "sea/weight.hpp"

namespace sim::sea {

// A wen is one qian of copper, a hundred and sixtieth of a jin.
double jin_per_wen(const world::World&) { return 1.0 / 160.0; }

std::int64_t coin_aboard(const state::State&, ids::HouseIx, std::uint32_t) { return 0; }

}  // namespace sim::sea
