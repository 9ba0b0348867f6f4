#include "information.hpp"

namespace sim::information {

Status record_buffer(const world::World&, state::State&, derived::Derived&) { return {}; }
Status update_known(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::information
