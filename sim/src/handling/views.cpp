#include <boost/json.hpp>

#include <cmath>

#include "handling.hpp"
#include "handling/outside.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::handling {

namespace {

boost::json::value goods_json(const world::World& world, ids::Good good, ids::Qty qty) {
  boost::json::object o;
  o["good"] = good.i() < world.goods.size() ? world.goods[good.i()].row.name : std::string();
  const double units = static_cast<double>(qty) / 1'000'000.0;
  if (std::isfinite(units))
    o["qty"] = units;
  else
    o["qty"] = nullptr;
  return o;
}

}  // namespace

boost::json::value lots(const Handling& book, const world::World& world,
                        const state::State& state, ids::HouseIx house, const Place& place,
                        const Outside& out) {
  boost::json::array list;
  const Scale& scale = book.incoming_at(house, place);
  if (scale.empty()) return list;
  std::optional<ids::Mkt> market;
  bool led = false;
  if (const auto* w = std::get_if<Warehouse>(&place)) {
    market = w->market;
  } else if (auto c = out.convoy(state, house, std::get<Convoy>(place).id)) {
    market = c->market;
    led = c->led;
  }
  const bool watched = market && out.watcher(world, state, house, *market, led);
  for (const Work& lot : scale) {
    boost::json::object o;
    o["incoming"] = lot.goods.empty()
                        ? boost::json::value(nullptr)
                        : goods_json(world, lot.goods.front().good, lot.goods.front().qty);
    o["outgoing"] = lot.outgoing ? goods_json(world, lot.outgoing->first, lot.outgoing->second)
                                 : boost::json::value(nullptr);
    o["totalJin"] = lot.weight;
    o["leftJin"] = lot.left;
    o["faces"] = lot.pace.carriers;
    o["watchers"] = watched;
    o["labourShare"] = lot.pace.share;
    const std::int64_t r = lot.ready;
    const std::int64_t day = r >= 0 ? r / 12 : -((-r + 11) / 12);
    o["day"] = day;
    o["shichen"] = r - day * 12;
    list.push_back(std::move(o));
  }
  return list;
}

}  // namespace sim::handling
