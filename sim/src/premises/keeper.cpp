#include "premises/keeper.hpp"

namespace sim::premises::keeper {

Status yearly(const world::World&, state::State&, derived::Derived&) { return {}; }
Status daily(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::premises::keeper
