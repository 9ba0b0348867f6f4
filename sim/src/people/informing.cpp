#include "people/informing.hpp"

namespace sim::people::informing {

Status close_daily(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::people::informing
