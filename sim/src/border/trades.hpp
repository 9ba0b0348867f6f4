#pragma once
// What a crossing lets through, and the tallies of the goods and coin that went over it.
#include <cstddef>
#include <cstdint>

#include "border/access_rec.hpp"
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

namespace sim::border::access {

// Whether the crossing lets the good through, bought (`buying`) or sold at its market. The
// crossings' lists of goods are not read yet: every good.
bool trades(const world::World& world, const Crossing& crossing, ids::Good good, bool buying);

}  // namespace sim::border::access

namespace sim::border {

// Whether coin may not leave the realm now. No ban is kept yet: never.
bool coin_banned(const world::World& world, const state::State& state);
// Adds units of the good traded over the crossing (its index in the world's list) to the
// border totals. The totals are not kept yet: nothing.
void add_traded(const world::World& world, state::State& state, std::size_t crossing,
                ids::Good good, double units);
// Adds coin spent beyond the crossing to its active ban record. None is kept yet: nothing.
void add_banned_coin(state::State& state, std::size_t crossing, std::int64_t wen);

}  // namespace sim::border
