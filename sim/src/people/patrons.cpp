#include "people/patrons.hpp"

namespace sim::people::patrons {

Status day(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::people::patrons
