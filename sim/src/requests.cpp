#include "requests.hpp"

namespace sim::requests {

Status day(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::requests
