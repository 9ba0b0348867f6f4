#include "people/capability.hpp"

namespace sim::people::capability {

Status month(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::people::capability
