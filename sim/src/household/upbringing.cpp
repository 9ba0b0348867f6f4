#include "household/upbringing.hpp"

namespace sim::household::upbringing {

void merchants(const world::World&, state::State&, std::uint32_t) {}

}  // namespace sim::household::upbringing
