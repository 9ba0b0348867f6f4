#pragma once
// The house view's form of the orders whose members it owns (trade, transport,
// buildings, assignments and the like); the order encoder hands those kinds here.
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
namespace sim::orders {
struct Order;
}

namespace sim::house::view {

boost::json::value order_ts(const world::World& world, const state::State& state,
                            const house::House& house, const sim::orders::Order& order);

}  // namespace sim::house::view
