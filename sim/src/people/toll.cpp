#include "people/toll.hpp"

namespace sim::people::toll {

Status close_monthly(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::people::toll
