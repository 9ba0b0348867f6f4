#pragma once
// A house's convoy as the house view shows it: transport, cargo, orders, standing route,
// licence, bargains and earnings.
#include <boost/json/fwd.hpp>

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::house {
struct House;
struct Convoy;
}  // namespace sim::house

namespace sim::house::view {

boost::json::value convoy_ts(const world::World& world, const state::State& state,
                             const house::House& house, const house::Convoy& convoy);

}  // namespace sim::house::view
