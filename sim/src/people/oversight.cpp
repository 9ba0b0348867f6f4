#include "people/oversight.hpp"

namespace sim::people::oversight {

Status close_daily(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::people::oversight
