#pragma once
// Payments between money areas and the books of the areas' purses.
#include <cstdint>
#include <optional>

#include "core/result.hpp"
#include "ids.hpp"

namespace sim::state {
struct State;
}
namespace sim::ledger {
enum class Kind : std::uint8_t;
struct Accounts;
}  // namespace sim::ledger

namespace sim::money_areas::exchange {

// Pays between holders of different money areas through the exchange; returns the wen
// paid or why it was refused.
Result<std::int64_t> cross(state::State& state, std::optional<ledger::Accounts>& accounts,
                           ids::Holder payer, ids::Holder payee, std::int64_t wen, double amount,
                           ledger::Kind kind);

// Records exchange and purse payments in the owning houses' books and the areas' state
// accounts.
void on_pay(state::State& state, std::optional<ids::Holder> payer,
            std::optional<ids::Holder> payee, std::int64_t amount, ledger::Kind kind);

}  // namespace sim::money_areas::exchange
