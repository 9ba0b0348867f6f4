#include "household/gentry/career.hpp"

namespace sim::household::gentry::career {

Status day(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::household::gentry::career
