#include "house/payments.hpp"

// Bills are not drawn up yet: no line, and every bill can be met.
namespace sim::house::payments {

void market_bill(const world::World&, const state::State&, ids::HouseIx, ids::Mkt, ledger::Kind,
                 Bill&, double) {}
bool can_market(const world::World&, const state::State&, ids::HouseIx, ids::Mkt, ledger::Kind,
                double) {
  return true;
}

}  // namespace sim::house::payments
