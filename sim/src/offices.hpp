#pragma once
// The state offices' accounts.
#include <cstdint>
#include <optional>

#include "core/result.hpp"
#include "ids.hpp"

namespace sim::state {
struct State;
}
namespace sim::ledger {
enum class Kind : std::uint8_t;
}
namespace sim::world {
struct World;
}
namespace sim::derived {
struct Derived;
}

namespace sim::offices {

// Tallies payments into the offices' holders as the month's receipts.
void on_pay(state::State& state, std::optional<ids::Holder> payer,
            std::optional<ids::Holder> payee, std::int64_t amount, ledger::Kind kind);

// Pays `amount` wen from the payer at the market into the offices as a receipt of that
// ledger kind, as far as the payer can fund it in the market's money area. Receipts go to
// the first office row, or to the treasury in a world without office rows. Returns the
// wen paid; nothing below 1 wen is paid.
Result<std::int64_t> pay_receipt(const world::World& world, state::State& state,
                                 derived::Derived& derived, ids::Holder payer, ids::Mkt market,
                                 double amount, ledger::Kind kind);

// The offices' yearly close.
Status close_yearly(const world::World& world, state::State& state, derived::Derived& derived);
// The offices' monthly close.
Status close_monthly(const world::World& world, state::State& state, derived::Derived& derived);
// The offices' day at the markets.
Status markets_daily(const world::World& world, state::State& state, derived::Derived& derived);

// The offices' voucher money, set against the court store's coin. Not kept yet: 0.
std::int64_t voucher_money(const state::State& state);

}  // namespace sim::offices
