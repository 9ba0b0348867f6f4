#pragma once
// How long a house's sea licence runs and how long a ship waits for its wind home.
#include <cstdint>

#include "ids.hpp"

namespace sim::world {
struct World;
struct Window;
}  // namespace sim::world

namespace sim::sea {

// Days from `day_of_year` until the window is open, with `year` days to a year. The wait
// is not reckoned yet: 0.
double days_until(const world::Window& window, double day_of_year, double year);

// The days a licence for the voyage from the port to the destination runs. Not reckoned
// yet: 0.
std::int32_t licence_days(const world::World& world, ids::Mkt port, ids::Mkt destination);

}  // namespace sim::sea
