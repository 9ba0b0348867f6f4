#include "sea/coin.hpp"

namespace sim::sea::coin {

Status merchants_daily(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::sea::coin
