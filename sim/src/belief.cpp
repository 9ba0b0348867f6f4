#include "belief.hpp"

namespace sim::belief {

void act_done(const world::World&, state::State&, const trading_party::TradingParty&, ids::Mkt,
              std::string_view, double, bool) {}

Status month(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::belief
