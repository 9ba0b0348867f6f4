#include "house.hpp"

namespace sim::house {

void on_pay(state::State&, ids::HouseIx, std::optional<ids::Holder>, ledger::Kind, std::int64_t,
            Direction) {
  // Filled when the houses' books are built.
}

std::optional<ConvoyLoad> convoy_load(const state::State&, ids::HouseIx, std::size_t) {
  return std::nullopt;
}

Status month_start(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::house
