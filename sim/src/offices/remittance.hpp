#pragma once
// Remittances between the offices.
#include "core/result.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::offices::remittance {

// On the run's set day, captures the offices' purses as the pool of surplus remittance.
void capture(const world::World& world, state::State& state);

}  // namespace sim::offices::remittance
