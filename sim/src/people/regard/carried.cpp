#include "people/regard/carried.hpp"

#include "state.hpp"
#include "unlawful/plan_rec.hpp"
#include "world.hpp"

namespace sim::people::regard {
void carried(const world::World&, state::State&, std::uint32_t, const unlawful::Act&, double) {}
}  // namespace sim::people::regard
