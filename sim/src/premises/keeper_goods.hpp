#pragma once
// What the keepers of the houses' premises hold for them, and the premises a branch opens.
#include <cstdint>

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

namespace sim::premises::keeper {

// Whether the house's keeper at the market can take goods in. No keepers yet: never.
bool takes(const state::State& state, ids::HouseIx house, ids::Mkt market);
// The keeper gives up what he holds of the good: the cost of it in wen. Nothing held yet.
std::int64_t taken_out(state::State& state, ids::HouseIx house, ids::Mkt market, ids::Good good,
                       ids::Qty qty);
// The goods are handed over to the keeper; `ends` the day their handling ends.
void hand_over(state::State& state, ids::HouseIx house, ids::Mkt market, ids::Good good,
               ids::Qty qty, std::int64_t cost, std::int32_t ends, bool no_transport);
// The keeper is told that the house opened a branch at the market.
void opened(state::State& state, ids::HouseIx house, ids::Mkt market, bool keeper,
            std::uint8_t warehouse_state);
// A leased branch's rooms enter the premises: (house, market) with its lease state, in or
// out of the keeper set by `keeper`, and off the release list.
void leased_branch(state::State& state, ids::HouseIx house, ids::Mkt market,
                   std::uint8_t lease_state, bool keeper);

}  // namespace sim::premises::keeper

namespace sim::premises {
// Whether the good spoils too fast to be kept (the settings' perishable goods).
bool perishable(const world::World& world, ids::Good good);
}  // namespace sim::premises
