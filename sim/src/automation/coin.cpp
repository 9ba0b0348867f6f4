#include "automation/coin.hpp"

namespace sim::automation::coin {

Status close_working_coin(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::automation::coin
