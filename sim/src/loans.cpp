#include "loans.hpp"

namespace sim::loans {

Status monthly_loans(const world::World&, state::State&, derived::Derived&) { return {}; }
Status due_loans(const world::World&, state::State&, derived::Derived&) { return {}; }

std::int64_t loans_out(const state::State&) { return 0; }

double vault_rate_now(const world::World&, const state::State&, double) { return 0; }

}  // namespace sim::loans
