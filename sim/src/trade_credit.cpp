#include "trade_credit.hpp"

namespace sim::trade_credit {

Status merchants_daily(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::trade_credit
