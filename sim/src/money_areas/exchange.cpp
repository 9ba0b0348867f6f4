#include "money_areas/exchange.hpp"

#include "ledger.hpp"

namespace sim::money_areas::exchange {

Result<std::int64_t> cross(state::State&, std::optional<ledger::Accounts>&, ids::Holder,
                           ids::Holder, std::int64_t, double, ledger::Kind) {
  // Refused until the exchange between money areas is built; nothing moves.
  return err_text("payments across money areas are not open yet");
}

void on_pay(state::State&, std::optional<ids::Holder>, std::optional<ids::Holder>, std::int64_t,
            ledger::Kind) {
  // Filled when the money areas' purses are built.
}

}  // namespace sim::money_areas::exchange
