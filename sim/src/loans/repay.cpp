#include "loans/repay.hpp"

#include <algorithm>

#include "derived.hpp"
#include "house_rec.hpp"
#include "js.hpp"
#include "ledger.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::loans {

Result<std::int64_t> repay_from(const world::World& world, state::State& state,
                                derived::Derived& derived, ids::HouseIx house, std::size_t loan,
                                double amount, ids::Holder payer) {
  house::House& h = state.houses[house];
  if (loan >= h.loans.size()) return err("no loan {} of house {}", loan, h.id);
  if (world.holder_layout.vault >= state.holders.size() || payer.v >= state.holders.size())
    return err("no vault or payer to repay loan {} of house {}", loan, h.id);
  const ids::Holder vault{world.holder_layout.vault};
  // Worked on a copy: a payment that fails leaves the loan as it was.
  house::Loan l = h.loans[loan];
  const std::int64_t offered = std::max<std::int64_t>(js::round_wen(amount), 0);
  const std::int64_t available =
      std::min(std::max<std::int64_t>(state.holders.coin[payer.v], 0), offered);
  std::int64_t paid = 0;
  const std::int64_t interest = std::min(l.interest_owed, available);
  if (interest > 0) {
    SIM_TRY(std::int64_t p, ledger::pay_with(state, derived.accounts, payer, vault,
                                             ledger::Kind::Interest,
                                             static_cast<double>(interest), false));
    l.interest_owed -= p;
    paid += p;
  }
  const std::int64_t principal = std::min(l.balance, available - paid);
  if (principal > 0) {
    SIM_TRY(std::int64_t p, ledger::pay_with(state, derived.accounts, payer, vault,
                                             ledger::Kind::Repay,
                                             static_cast<double>(principal), false));
    l.balance -= p;
    paid += p;
  }
  if (l.interest_owed <= 0 && l.balance <= 0) l.status = house::LoanStatus::Repaid;
  state.houses[house].loans[loan] = l;
  return paid;
}

}  // namespace sim::loans
