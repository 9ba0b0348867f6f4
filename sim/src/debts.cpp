#include "debts.hpp"

namespace sim::debts {

std::int64_t owed_by(const state::State&, ids::HouseIx) { return 0; }

Status close_monthly(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::debts
