#include "bands/told.hpp"

namespace sim::bands {

void told(state::State&, ids::Mkt, ids::Mkt) {}

}  // namespace sim::bands
