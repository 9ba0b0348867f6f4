#include "merchants/trade_rule.hpp"

namespace sim::merchants::trade {

Rule Rule::at_town(const world::World&, const state::State&, ids::Mkt, double) { return Rule{}; }

double away_room(const world::World&, const state::State&, ids::Mkt, double) { return 0; }

}  // namespace sim::merchants::trade
