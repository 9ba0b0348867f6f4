#pragma once
// The bargains an order struck, as the player reads them back.
#include <span>

#include <boost/json/fwd.hpp>

namespace sim::orders {
struct Settlement;
}

namespace sim::bargain::settlements {

// One object per settlement, in the order struck. A settlement keeps none of its terms
// yet, so each object is empty; the list still counts the bargains struck.
boost::json::array json(std::span<const orders::Settlement> list);

}  // namespace sim::bargain::settlements
