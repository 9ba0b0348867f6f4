#pragma once
// The state offices' accounts.
#include <cstdint>
#include <optional>

#include "ids.hpp"

namespace sim::state {
struct State;
}
namespace sim::ledger {
enum class Kind : std::uint8_t;
}

namespace sim::offices {

// Tallies payments into the offices' holders as the month's receipts.
void on_pay(state::State& state, std::optional<ids::Holder> payer,
            std::optional<ids::Holder> payee, std::int64_t amount, ledger::Kind kind);

}  // namespace sim::offices
