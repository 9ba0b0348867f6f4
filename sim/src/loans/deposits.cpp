#include "loans/deposits.hpp"

#include <algorithm>
#include <limits>

#include "core/num.hpp"
#include "derived.hpp"
#include "house/orders.hpp"
#include "house_rec.hpp"
#include "ledger.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::loans {

namespace {

// A whole amount of wen, half up, held between 0 and `most`.
std::int64_t whole_up_to(double amount, std::int64_t most) {
  const std::int64_t n = sat_i64(house::orders::round_half_up(amount));
  return std::clamp<std::int64_t>(n, 0, std::max<std::int64_t>(most, 0));
}

}  // namespace

std::int64_t vault_cash(const world::World& world, const state::State& state) {
  const std::size_t row = world.holder_layout.vault;
  return row < state.holders.coin.size() ? state.holders.coin[row] : 0;
}

std::int64_t custody_claims(const state::State& state) {
  // Balances read from a save may be anything; the sum must not overflow.
  using L = std::numeric_limits<std::int64_t>;
  std::int64_t sum = 0;
  for (const house::House& h : state.houses.list) {
    if (h.deposit > 0 && sum > L::max() - h.deposit) return L::max();
    if (h.deposit < 0 && sum < L::min() - h.deposit) return L::min();
    sum += h.deposit;
  }
  return sum;
}

Result<std::int64_t> deposit(const world::World& world, state::State& state,
                             derived::Derived& derived, ids::HouseIx house, double amount) {
  if (world.holder_layout.vault >= state.holders.size()) return err("the state has no vault");
  const ids::Holder from = state.houses[house].holder;
  const std::int64_t n = whole_up_to(amount, state.holders.coin[from.v]);
  if (n == 0) return std::int64_t{0};
  const ids::Holder vault{world.holder_layout.vault};
  SIM_TRY(std::int64_t paid, ledger::pay_with(state, derived.accounts, from, vault,
                                              ledger::Kind::Deposit, static_cast<double>(n), false));
  house::House& h = state.houses[house];
  h.deposit = h.deposit > std::numeric_limits<std::int64_t>::max() - paid
                  ? std::numeric_limits<std::int64_t>::max()
                  : h.deposit + paid;
  return paid;
}

Result<std::int64_t> withdraw(const world::World& world, state::State& state,
                              derived::Derived& derived, ids::HouseIx house, double amount) {
  if (world.holder_layout.vault >= state.holders.size()) return err("the state has no vault");
  const house::House& h = state.houses[house];
  const std::int64_t n =
      whole_up_to(amount, std::min(h.deposit, vault_cash(world, state)));
  if (n == 0) return std::int64_t{0};
  const ids::Holder vault{world.holder_layout.vault};
  SIM_TRY(std::int64_t paid, ledger::pay_with(state, derived.accounts, vault, h.holder,
                                              ledger::Kind::Withdrawal, static_cast<double>(n),
                                              false));
  state.houses[house].deposit -= paid;
  return paid;
}

}  // namespace sim::loans
