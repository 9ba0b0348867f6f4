#include "house/view/route.hpp"

#include <cmath>
#include <string>

#include <boost/json.hpp>

#include "core/result.hpp"
#include "orders/kind_rec.hpp"
#include "world.hpp"

namespace sim::house::view {

namespace route_form {

boost::json::value number(double x) {
  return std::isfinite(x) ? boost::json::value(x) : boost::json::value(nullptr);
}

const std::string& good_key(const std::vector<world::GoodInfo>& goods, ids::Good g) {
  // Orders only ever name goods of the world; anything else is a broken record.
  if (g.i() >= goods.size()) fatal("a route names a good outside the goods table");
  return goods[g.i()].id;
}

}  // namespace route_form

boost::json::value trades_ts(const std::vector<world::GoodInfo>& goods,
                             const std::vector<sim::orders::StopLine>& trades,
                             std::string_view price_key) {
  boost::json::object out;
  for (const sim::orders::StopLine& t : trades) {
    boost::json::object line;
    line.emplace("qty", route_form::number(t.qty));
    line.emplace(price_key, route_form::number(t.price));
    // operator[] keeps an existing key where it stands and replaces its value.
    out[route_form::good_key(goods, t.good)] = std::move(line);
  }
  return out;
}

boost::json::value route_ts(const std::vector<world::GoodInfo>& goods,
                            const sim::orders::StandingRoute& route) {
  boost::json::array stops;
  stops.reserve(route.stops.size());
  for (const sim::orders::StandingStop& s : route.stops) {
    boost::json::object stop;
    stop.emplace("market", s.market.v);
    stop.emplace("buy", trades_ts(goods, s.buy, "maxPrice"));
    stop.emplace("sell", trades_ts(goods, s.sell, "minPrice"));
    stops.push_back(std::move(stop));
  }
  boost::json::object out;
  out.emplace("stops", std::move(stops));
  out.emplace("loop", route.looped);
  return out;
}

}  // namespace sim::house::view
