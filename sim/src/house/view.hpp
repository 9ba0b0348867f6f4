#pragma once
// A merchant house as the interface shows it: who it is, its cash and standing, its kin
// and convoys, holdings and loans, settings, books, messages, chronicle, trade and end.
#include <boost/json/fwd.hpp>

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::house {
struct House;
}

namespace sim::house::view {

// Always an object, every key present. The house must be one of the state's houses.
boost::json::value house_ts(const world::World& world, const state::State& state,
                            const house::House& house);

}  // namespace sim::house::view
