#include "debts.hpp"

namespace sim::debts {

Status close_monthly(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::debts
