#include "trade_credit/lots.hpp"

namespace sim::trade_credit {

std::pair<double, double> carry_of(const world::World&, const state::State&, ids::Holder) {
  return {0.0, 0.0};
}

std::vector<std::uint32_t> of_shop(const state::State&, const trading_party::TradingParty&) {
  return {};
}

const Lot* find_lot(const state::State&, std::uint32_t) { return nullptr; }

std::vector<Recourse> recourses(const state::State&) { return {}; }

}  // namespace sim::trade_credit
