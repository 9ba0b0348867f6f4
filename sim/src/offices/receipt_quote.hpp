#pragma once
// What a receipt into the offices would take from a payer, without paying it.
#include <vector>

#include "ids.hpp"
#include "money_areas/exchange.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::ledger {
enum class Kind : std::uint8_t;
}

namespace sim::offices {

// Appends the payments (money area, whole wen) that a receipt of `amount` at the market
// would make. The offices split no receipt over their accounts yet, so it is the one
// payment that `pay_receipt` makes: the rounded amount in the market's money, nothing
// below 1 wen.
void quote_receipt_payments(const world::World& world, const state::State& state,
                            ids::Mkt market, ledger::Kind kind,
                            std::vector<money_areas::exchange::Payment>& payments,
                            double amount);

}  // namespace sim::offices
