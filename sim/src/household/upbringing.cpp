#include "household/upbringing.hpp"

namespace sim::household::upbringing {

void merchants(const world::World&, state::State&, std::uint32_t) {}

void advance(const world::World&, state::State&, ids::HouseIx) {}

void opening(const world::World&, state::State&, const Home&) {}

}  // namespace sim::household::upbringing
