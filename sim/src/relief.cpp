#include "relief.hpp"

namespace sim::relief {

Status grain_loans_close_monthly(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::relief
