// The house's workshops going up a level or standing still, and its dealings with the
// vault: paying back a loan, putting coin on deposit and taking it back.
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/num.hpp"
#include "derived.hpp"
#include "house.hpp"
#include "house/orders.hpp"
#include "house/orders/families.hpp"
#include "house/payments.hpp"
#include "house_rec.hpp"
#include "ledger.hpp"
#include "loans/deposits.hpp"
#include "loans/repay.hpp"
#include "orders/kind_rec.hpp"
#include "orders_rec.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::house::orders::estate_kinds {

namespace {

namespace k = sim::orders::kind;
using sim::orders::Outcome;

constexpr std::uint8_t kTopLevel = 3;

Outcome done_plainly() { return Outcome{sim::orders::Done{}}; }

std::optional<std::size_t> find_workshop(const House& h, std::uint32_t id) {
  auto it = std::ranges::find_if(h.workshops, [&](const Workshop& w) { return w.id == id; });
  if (it == h.workshops.end()) return std::nullopt;
  return static_cast<std::size_t>(it - h.workshops.begin());
}

std::int64_t coin_of(const state::State& state, ids::HouseIx house) {
  return state.holders.coin[state.houses[house].holder.v];
}

Result<Outcome> upgrade(const world::World& world, state::State& state,
                        derived::Derived& derived, ids::HouseIx house, const k::Upgrade& x) {
  const auto at = find_workshop(state.houses[house], x.workshop);
  if (!at) return fail("no such workshop");
  const Workshop& w = state.houses[house].workshops[*at];
  if (w.level >= kTopLevel) return fail("already at level 3");
  // A level costs what building the workshop did.
  const std::int64_t cost =
      sat_i64(round_half_up(building_value(world, sim::orders::Building::Workshop)));
  const auto amount = static_cast<double>(cost);
  const ids::Mkt market = w.market;
  if (!payments::can_market(world, state, house, market, ledger::Kind::Building, amount))
    return needs(derived, cost);
  SIM_TRY(std::int64_t paid,
          pay_towns(world, state, derived, house, market, amount, ledger::Kind::Building));
  (void)paid;
  ++state.houses[house].workshops[*at].level;
  return done_plainly();
}

Outcome set_workshop(state::State& state, ids::HouseIx house, const k::SetWorkshop& x) {
  const auto at = find_workshop(state.houses[house], x.workshop);
  if (!at) return fail("no such workshop");
  state.houses[house].workshops[*at].running = x.running;
  return done_plainly();
}

Result<Outcome> repay(const world::World& world, state::State& state, derived::Derived& derived,
                      ids::HouseIx house, const k::Repay& x) {
  const House& h = state.houses[house];
  auto it = std::ranges::find_if(h.loans, [&](const Loan& l) {
    return l.id == x.loan && l.status != LoanStatus::Repaid;
  });
  if (it == h.loans.end()) return fail("no such loan");
  const std::int64_t coin = coin_of(state, house);
  if (!(x.amount > 0) || coin < 1) return fail("nothing to repay with");
  const double amount = std::min(x.amount, static_cast<double>(coin));
  SIM_TRY(std::int64_t paid,
          loans::repay_from(world, state, derived, house,
                            static_cast<std::size_t>(it - h.loans.begin()), amount, h.holder));
  (void)paid;
  return done_plainly();
}

Result<Outcome> deposit(const world::World& world, state::State& state,
                        derived::Derived& derived, ids::HouseIx house, const k::Deposit& x) {
  if (std::isnan(x.amount) || x.amount < 1) return fail("amount must be positive");
  // Deposits are custody: the vault takes no more while it holds less than it owes.
  if (loans::custody_claims(state) > loans::vault_cash(world, state))
    return fail("the vault is recovering a custody shortfall and cannot accept new deposits");
  const std::int64_t coin = coin_of(state, house);
  if (coin < 1) return fail("no cash");
  const auto cash = static_cast<double>(coin);
  const double amount = std::min(round_half_up(std::min(x.amount, cash)), cash);
  SIM_TRY(std::int64_t paid, loans::deposit(world, state, derived, house, amount));
  return Outcome::done(fmt::format("deposited {}", paid));
}

Result<Outcome> withdraw(const world::World& world, state::State& state,
                         derived::Derived& derived, ids::HouseIx house,
                         const k::WithdrawDeposit& x) {
  if (std::isnan(x.amount) || x.amount < 1) return fail("amount must be positive");
  const std::int64_t balance = state.houses[house].deposit;
  if (balance <= 0) return fail("nothing on deposit");
  const std::int64_t vault = loans::vault_cash(world, state);
  if (vault <= 0) return fail("the vault has no coin now");
  const double amount = std::min(
      {round_half_up(x.amount), static_cast<double>(balance), static_cast<double>(vault)});
  SIM_TRY(std::int64_t paid, loans::withdraw(world, state, derived, house, amount));
  return Outcome::done(fmt::format("withdrew {}", paid));
}

}  // namespace

Result<sim::orders::Outcome> run(const world::World& world, state::State& state,
                                 derived::Derived& derived, ids::HouseIx house,
                                 const sim::orders::Order& order, bool) {
  const sim::orders::Kind& kind = *order.kind;
  if (const auto* x = std::get_if<k::Upgrade>(&kind.v))
    return upgrade(world, state, derived, house, *x);
  if (const auto* x = std::get_if<k::SetWorkshop>(&kind.v)) return set_workshop(state, house, *x);
  if (const auto* x = std::get_if<k::Repay>(&kind.v))
    return repay(world, state, derived, house, *x);
  if (const auto* x = std::get_if<k::Deposit>(&kind.v))
    return deposit(world, state, derived, house, *x);
  if (const auto* x = std::get_if<k::WithdrawDeposit>(&kind.v))
    return withdraw(world, state, derived, house, *x);
  return fail(fmt::format("{}: not a building or finance order", kind.type_name()));
}

}  // namespace sim::house::orders::estate_kinds
