#include "people/commendation.hpp"

namespace sim::people::commendation {

Status new_year(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::people::commendation
