#include "debts/standing.hpp"

namespace sim::debts::court {
bool owing(const state::State&, ids::HouseIx) { return false; }
}  // namespace sim::debts::court

namespace sim::debts::record {
bool known(const state::State&, ids::HouseIx, ids::Mkt) { return false; }
double property_in(const world::World&, const state::State&, ids::HouseIx, ids::Mkt) {
  return 0;
}
}  // namespace sim::debts::record
