#include "offices.hpp"

namespace sim::offices {

void on_pay(state::State&, std::optional<ids::Holder>, std::optional<ids::Holder>, std::int64_t,
            ledger::Kind) {
  // Filled when the offices' accounts are built.
}

}  // namespace sim::offices
