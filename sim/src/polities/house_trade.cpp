#include "polities/house_trade.hpp"

namespace sim::polities::resident_market {

Result<house::trade::TradeDone> trade_with_conduct(const world::World&, state::State&,
                                                   derived::Derived&, const ResidentMarket&,
                                                   ids::HouseIx, ids::Good, double, ids::Qty,
                                                   bool, std::uint8_t) {
  return house::trade::TradeDone{};
}

}  // namespace sim::polities::resident_market

namespace sim::polities::qingtang {

bool is_market(const world::World&, ids::Mkt) { return false; }
bool open_to_convoys(const world::World&, const state::State&) { return false; }
Result<house::trade::TradeDone> trade(const world::World&, state::State&, derived::Derived&,
                                      ids::HouseIx, ids::Good, double, ids::Qty, bool,
                                      std::uint8_t) {
  return house::trade::TradeDone{};
}

}  // namespace sim::polities::qingtang
