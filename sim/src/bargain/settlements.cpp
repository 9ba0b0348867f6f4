#include "bargain/settlements.hpp"

#include <boost/json.hpp>

#include "orders_rec.hpp"

namespace sim::bargain::settlements {

boost::json::array json(std::span<const orders::Settlement> list) {
  return boost::json::array(list.size(), boost::json::object{});
}

}  // namespace sim::bargain::settlements
