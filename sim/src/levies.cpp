#include "levies.hpp"

namespace sim::levies {

Status close_yearly(const world::World&, state::State&, derived::Derived&) { return {}; }
Status close_monthly(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::levies
