#include "house/trade_order.hpp"

#include <fmt/format.h>

#include "house/trade_rec.hpp"
#include "orders_rec.hpp"

// The trade orders are not carried out yet.
namespace sim::house::orders {

Result<sim::orders::Outcome> trade_order(
    const world::World&, state::State&, derived::Derived&, ids::HouseIx,
    const sim::orders::Order&, const TradeAsk& ask, bool,
    const std::optional<polities::resident_market::ResidentMarket>&,
    std::optional<sim::orders::queued::Prepared>*) {
  return sim::orders::Outcome::refused(
      fmt::format("{}: not available yet", ask.sell ? "sell" : "buy"));
}

sim::orders::Outcome sale_outcome(const trade::TradeDone&, bool) {
  return sim::orders::Outcome::refused("sell: not available yet");
}

std::variant<std::pair<double, std::int64_t>, std::string> transport_sale(
    const world::World&, const state::State&, ids::HouseIx, std::size_t, std::uint8_t, double) {
  return std::string("sellTransport: not available yet");
}

Result<std::int64_t> forfeit_good(const world::World&, state::State&, derived::Derived&,
                                  ids::HouseIx, std::size_t, ids::Mkt, ids::Good, double) {
  return std::int64_t{0};
}

}  // namespace sim::house::orders
