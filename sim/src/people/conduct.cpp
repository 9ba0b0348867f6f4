#include "people/conduct.hpp"

namespace sim::people::conduct {

Result<Delivery> deliver(const world::World&, state::State&,
                         const std::optional<trading_party::TradingParty>&, ids::Mkt, double,
                         ids::Good, std::uint8_t, ids::Qty units) {
  return Delivery{units, units, units};
}

}  // namespace sim::people::conduct
