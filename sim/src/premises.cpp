#include "premises.hpp"

namespace sim::premises {

std::optional<std::uint8_t> branch_held(const state::State&, ids::HouseIx, ids::Mkt) {
  return std::nullopt;
}

std::optional<ids::Qty> stored_qty(const state::State&, ids::HouseIx, ids::Mkt, ids::Good) {
  return std::nullopt;
}
std::optional<std::int64_t> stored_cost(const state::State&, ids::HouseIx, ids::Mkt, ids::Good) {
  return std::nullopt;
}
void set_stored_qty(state::State&, ids::HouseIx, ids::Mkt, ids::Good, std::optional<ids::Qty>) {}
void set_stored_cost(state::State&, ids::HouseIx, ids::Mkt, ids::Good,
                     std::optional<std::int64_t>) {}

}  // namespace sim::premises
