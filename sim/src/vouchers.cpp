#include "vouchers.hpp"

namespace sim::vouchers {

void deal(const world::World& /*world*/, state::State& /*state*/) {}
Status month(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::vouchers
