#include "people/loans.hpp"

namespace sim::people::loans {

Status close_daily(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::people::loans
