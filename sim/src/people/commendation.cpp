#include "people/commendation.hpp"

namespace sim::people::commendation {

double* costs(state::State&, const trading_party::TradingParty&, ids::Mkt, double) {
  return nullptr;
}

Status new_year(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::people::commendation
