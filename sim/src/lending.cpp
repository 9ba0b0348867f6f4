#include "lending.hpp"
#include "lending_rec.hpp"

namespace sim::lending {

Lending Lending::make(const world::World& /*world*/) { return {}; }

Status close_daily(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::lending
