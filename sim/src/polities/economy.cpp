#include "polities/economy.hpp"

namespace sim::polities::economy {

Status open(const world::World& /*world*/, state::State& /*state*/, bool /*resumed*/) { return {}; }

Status fits(const world::World& /*world*/, const state::State& /*state*/) { return {}; }

Status daily(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::polities::economy
