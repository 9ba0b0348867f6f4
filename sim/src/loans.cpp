#include "loans.hpp"

namespace sim::loans {

Status monthly_loans(const world::World&, state::State&, derived::Derived&) { return {}; }
Status due_loans(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::loans
