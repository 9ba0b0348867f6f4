#include "court/bill.hpp"

#include <fmt/format.h>

#include "derived.hpp"
#include "ledger.hpp"
#include "state.hpp"

namespace sim::court {

Weights Weights::of(const world::World&, const state::State&) { return {}; }

std::vector<BillLine> month_bill(const world::World&, const state::State&, const Weights&) {
  return {};
}

Result<std::int64_t> pay_other_at(const world::World&, state::State& state,
                                  derived::Derived& derived, std::span<const OtherPart> parts,
                                  ids::Mkt market, ids::Holder payer,
                                  std::span<const double> amounts) {
  const bool neutral = derived.tag && *derived.tag == "neutral:state";
  std::int64_t total = 0;
  for (std::size_t j = 0; j < amounts.size() && j < parts.size(); ++j) {
    if (!(amounts[j] >= 1)) continue;
    auto pay = [&] {
      return ledger::pay_with(state, derived.accounts, payer, ids::Holder{market.v},
                              ledger::Kind::Purchase, amounts[j], false);
    };
    SIM_TRY(const std::int64_t paid,
            neutral ? pay() : ledger::keyed(derived, fmt::format("other:{}", parts[j].name), pay));
    total += paid;
  }
  state.offices.other_spent += total;
  return total;
}

}  // namespace sim::court
