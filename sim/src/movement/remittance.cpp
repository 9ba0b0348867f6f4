#include "movement/remittance.hpp"

namespace sim::movement {

double remittance_share(const world::World&) { return 0.0; }

}  // namespace sim::movement
