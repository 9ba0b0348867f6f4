#pragma once
// A house's trade with a foreign polity's market: its resident market, or Qingtang's.
#include <cstdint>

#include "core/result.hpp"
#include "house/trade_rec.hpp"
#include "ids.hpp"
#include "polities/resident_market.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::polities::resident_market {

// The house buys (`sell` false) or sells up to `units` of the good at the resident
// market within the price limit, answering for its conduct. No house is resident yet:
// nothing is traded.
Result<house::trade::TradeDone> trade_with_conduct(
    const world::World& world, state::State& state, derived::Derived& derived,
    const ResidentMarket& market, ids::HouseIx house, ids::Good good, double price_limit,
    ids::Qty units, bool sell, std::uint8_t conduct);

}  // namespace sim::polities::resident_market

namespace sim::polities::qingtang {

// Whether the market is the world's Qingtang market. The world keeps none yet: never.
bool is_market(const world::World& world, ids::Mkt market);
// Whether the road to it is open to convoys: a historical game past both opening days.
// The opening days are not kept yet: never.
bool open_to_convoys(const world::World& world, const state::State& state);
// As the resident market's trade. Never reached while no world keeps the market.
Result<house::trade::TradeDone> trade(const world::World& world, state::State& state,
                                      derived::Derived& derived, ids::HouseIx house,
                                      ids::Good good, double price_limit, ids::Qty units,
                                      bool sell, std::uint8_t conduct);

}  // namespace sim::polities::qingtang
