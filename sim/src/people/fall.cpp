#include "people/fall.hpp"

namespace sim::people::fall {

Status day(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::people::fall
