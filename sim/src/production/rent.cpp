#include "production/rent.hpp"

namespace sim::production::rent {

std::int64_t value(const state::State&, const Owner&) { return 0; }

}  // namespace sim::production::rent
