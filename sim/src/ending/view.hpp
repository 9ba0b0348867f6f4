#pragma once
// The JSON view of a house's score, shared by the ending views of the houses, the rival
// houses and the state.
#include <boost/json/fwd.hpp>

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::ending {
struct HouseScore;
}

namespace sim::ending::view {

// {"id", "name", "wealth", "wealthScore", "standingScore", "lineScore", "total", "rank",
// "title", "ended", "reason", "lost", "kinLost"}: the house's id and name, then the
// score; absent values as null. A house the state does not hold shows empty texts.
boost::json::object score_ts(const world::World& world, const state::State& state,
                             const HouseScore& score);

}  // namespace sim::ending::view
