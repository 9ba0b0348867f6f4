#include "merchants/working_coin.hpp"

namespace sim::merchants::working_coin {

Status close_day(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::merchants::working_coin
