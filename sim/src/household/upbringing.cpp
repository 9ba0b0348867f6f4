#include "household/upbringing.hpp"

namespace sim::household::upbringing {

void merchants(const world::World&, state::State&, std::uint32_t) {}

void advance(const world::World&, state::State&, ids::HouseIx) {}

}  // namespace sim::household::upbringing
