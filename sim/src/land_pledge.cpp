#include "land_pledge.hpp"

namespace sim::land_pledge {

Status close_monthly(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::land_pledge
