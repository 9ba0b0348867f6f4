#include "offices/remittance.hpp"

namespace sim::offices::remittance {

void capture(const world::World&, state::State&) {}

}  // namespace sim::offices::remittance
