#include "offices/receipt_quote.hpp"

#include "js.hpp"
#include "world.hpp"

namespace sim::offices {

void quote_receipt_payments(const world::World& world, const state::State&, ids::Mkt market,
                            ledger::Kind, std::vector<money_areas::exchange::Payment>& payments,
                            double amount) {
  if (!(amount >= 1)) return;
  const ids::Area area =
      market.i() < world.area_of_market.size() ? world.area_of_market[market.i()] : ids::Area{0};
  payments.push_back({area, js::round_wen(amount)});
}

}  // namespace sim::offices
