#include "sea/loans.hpp"

namespace sim::sea::loans {

Status month(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::sea::loans
