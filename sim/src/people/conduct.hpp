#pragma once
// The law on conduct: goods handed over at a market.
#include <cstdint>
#include <optional>

#include "core/result.hpp"
#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::trading_party {
struct TradingParty;
}

namespace sim::people::conduct {

// Millionths of the good: handed over by the seller, reaching the market's stock, and
// paid for.
struct Delivery {
  ids::Qty handed = 0;
  ids::Qty reached = 0;
  ids::Qty paid = 0;
  bool operator==(const Delivery&) const = default;
};

// Hands `units` of the good worth `value` wen over at the market. No adulterated or short
// goods are found until the law on conduct is built: everything reaches the market and is
// paid for.
Result<Delivery> deliver(const world::World& world, state::State& state,
                         const std::optional<trading_party::TradingParty>& party, ids::Mkt market,
                         double value, ids::Good good, std::uint8_t mode, ids::Qty units);

}  // namespace sim::people::conduct
