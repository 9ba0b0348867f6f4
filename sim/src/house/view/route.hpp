#pragma once
// A standing route as the house view shows it: its stops with what each buys and sells.
#include <string_view>
#include <vector>

#include <boost/json/fwd.hpp>

namespace sim::world {
struct GoodInfo;
}
namespace sim::orders {
struct StandingRoute;
struct StopLine;
}  // namespace sim::orders

namespace sim::house::view {

// {"stops": [{"market", "buy", "sell"}...], "loop"}.
boost::json::value route_ts(const std::vector<world::GoodInfo>& goods,
                            const sim::orders::StandingRoute& route);

// One stop's trades keyed by the good's id, each {"qty", price_key}; a later trade of a
// good already listed takes the earlier one's place.
boost::json::value trades_ts(const std::vector<world::GoodInfo>& goods,
                             const std::vector<sim::orders::StopLine>& trades,
                             std::string_view price_key);

}  // namespace sim::house::view
