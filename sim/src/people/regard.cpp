#include "people/regard.hpp"

namespace sim::people::regard {

Status close_monthly(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::people::regard
