#pragma once
// What the merchants reckon for a house convoy's trip: the keep of its men on the way
// and how many merchants know of dearths between two markets.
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

namespace sim::merchants::man_day {

// The quoted daily keep (whole wen) of a house convoy's men at the place, the convoy
// standing at `convoy_market` where the staple costs `staple_price`. The men's day is not
// reckoned yet: it costs nothing.
std::int64_t quoted_keep(const world::World& world, const state::State& state,
                         ids::HouseIx house, ids::Mkt place, ids::Mkt convoy_market,
                         double staple_price);

}  // namespace sim::merchants::man_day

namespace sim::merchants::morning {

// How many merchants know of dearths between the two markets; none is counted yet.
std::uint32_t dearth_count(const world::World& world, const state::State& state,
                           derived::Derived& derived, ids::Mkt from, ids::Mkt to);

}  // namespace sim::merchants::morning
