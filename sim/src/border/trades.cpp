#include "border/trades.hpp"

namespace sim::border::access {

bool trades(const world::World&, const Crossing&, ids::Good, bool) { return true; }

}  // namespace sim::border::access

namespace sim::border {

bool coin_banned(const world::World&, const state::State&) { return false; }
void add_traded(const world::World&, state::State&, std::size_t, ids::Good, double) {}
void add_banned_coin(state::State&, std::size_t, std::int64_t) {}

}  // namespace sim::border
