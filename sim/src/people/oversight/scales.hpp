#pragma once
// Who handles a house's goods at the scales and what is lost there. No oversight is kept
// yet: nobody is careless or dishonest, so the loss share is 0 and nothing is lost.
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
namespace sim::derived {
struct Derived;
}

namespace sim::people::oversight {

// The party whose goods are handled at a market: the house and the man who leads, on the
// day the handling ends.
struct HandlingParty {
  ids::HouseIx house;
  bool leads = false;
  std::uint32_t man = 0;
  std::int32_t day = 0;
};

// The share lost when the house's goods are handled at the market with no source named.
double market_share(const world::World& world, const state::State& state,
                    const HandlingParty& party, ids::Mkt market, ids::Good good, bool selling,
                    double value);
// The share lost at the scales of a convoy or warehouse.
double at_scale(const world::World& world, const state::State& state, ids::HouseIx house,
                bool leads, std::uint32_t man, bool at_convoy, std::uint32_t place,
                double weight, double value, ids::Mkt market, ids::Good good, bool selling,
                ids::Qty units);
// Coin lost in handling: round(value × share), or the failure of paying it away.
Result<std::int64_t> lose_coin(const world::World& world, state::State& state,
                               derived::Derived& derived, ids::Holder holder, ids::Mkt market,
                               double share, ids::Good good, double value);
// Units kept of `units` after the loss: units × share rounded to millionths, at most units.
ids::Qty lose_goods(const state::State& state, ids::Holder holder, ids::Mkt market,
                    ids::Good good, double share, ids::Qty units);
// The man may err in his stewardship.
void steward_error(const world::World& world, state::State& state, ids::HouseIx house,
                   ids::Mkt market, std::uint32_t man);

}  // namespace sim::people::oversight
