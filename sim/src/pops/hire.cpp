#include "pops/hire.hpp"

#include "market/trade.hpp"

namespace sim::pops::hire {

Result<std::int64_t> pay(const world::World& world, state::State& state,
                         derived::Derived& derived, ids::Holder payer, ids::Mkt market,
                         double amount, ledger::Kind kind) {
  return market::pay_market(world, state, derived, market, payer, amount, ids::Holder{market.v},
                            kind, std::nullopt);
}

}  // namespace sim::pops::hire
