#include "sea/voyage_timing.hpp"

namespace sim::sea {

double days_until(const world::Window&, double, double) { return 0; }

std::int32_t licence_days(const world::World&, ids::Mkt, ids::Mkt) { return 0; }

}  // namespace sim::sea
