// A stand-in until the house view's order encoder is merged in.
#include <boost/json/value.hpp>

#include "house/view/order.hpp"

namespace sim::house::view {

boost::json::value order_ts(const world::World&, const state::State&, const sim::house::House&,
                            const orders::Order&) {
  return boost::json::object{{"houseView", true}};
}

}  // namespace sim::house::view
