#include "people/council.hpp"

namespace sim::people::council {

Status left_seat(const world::World&, state::State&, derived::Derived&) { return {}; }
Status close_monthly(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::people::council
