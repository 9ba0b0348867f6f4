#include "house/view/convoy.hpp"

#include <array>
#include <cmath>
#include <string_view>

#include <boost/json.hpp>
#include <fmt/format.h>

#include "bargain_rec.hpp"
#include "core/result.hpp"
#include "house/view/kin.hpp"
#include "house/view/order.hpp"
#include "house/view/route.hpp"
#include "house_rec.hpp"
#include "movement.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::house::view {

namespace convoy_form {

namespace bj = boost::json;

constexpr std::array<std::string_view, 2> kSides{"buy", "sell"};
constexpr std::array<std::string_view, 4> kStatus{"agreed", "walked", "failed", "open"};

bj::value number(double x) { return std::isfinite(x) ? bj::value(x) : bj::value(nullptr); }

bj::value good(const world::World& world, ids::Good g) {
  if (g.i() >= world.goods.size()) fatal("a bargain names a good outside the goods table");
  return bj::value(bj::string_view(world.goods[g.i()].id));
}

}  // namespace convoy_form

boost::json::value convoy_ts(const world::World& world, const state::State& state,
                             const house::House& house, const house::Convoy& c) {
  namespace bj = boost::json;
  namespace f = convoy_form;
  bj::object o;
  o.reserve(14);
  o.emplace("id", fmt::format("{}-c{}", house.id, c.id));
  o.emplace("leader", man_ref(state, house.id, c.leader));
  bj::object units;
  units.reserve(4);
  units.emplace("boat", f::number(c.units.boat));
  units.emplace("cart", f::number(c.units.cart));
  units.emplace("ship", f::number(c.units.ship));
  units.emplace("pack", f::number(c.units.pack));
  o.emplace("units", std::move(units));
  o.emplace("at", c.at.v);
  o.emplace("travel", c.travel ? movement::trip_to_ts(world, state.movement, *c.travel)
                               : bj::value(nullptr));
  bj::array cargo;
  cargo.reserve(c.cargo.size());
  for (const ids::Qty q : c.cargo)
    cargo.push_back(f::number(static_cast<double>(q) / static_cast<double>(ids::kUnit)));
  o.emplace("cargo", std::move(cargo));
  bj::array pending;
  pending.reserve(c.pending.size());
  for (const auto& order : c.pending) pending.push_back(order_ts(world, state, house, order));
  o.emplace("pending", std::move(pending));
  if (c.standing) {
    bj::value route = route_ts(world.goods, c.standing->route);
    bj::object& r = route.as_object();
    r.emplace("next", c.standing->next);
    r.emplace("loops", c.standing->loops);
    o.emplace("standing", std::move(route));
  } else {
    o.emplace("standing", nullptr);
  }
  o.emplace("auto", c.auto_);
  bj::array basis;
  basis.reserve(c.cost_basis.size());
  for (const std::int64_t b : c.cost_basis) basis.push_back(b);
  o.emplace("costBasis", std::move(basis));
  if (c.licence) {
    bj::object l;
    l.reserve(4);
    l.emplace("port", c.licence->port.v);
    l.emplace("node", c.licence->node.v);
    l.emplace("issued", c.licence->issued);
    l.emplace("expires", c.licence->expires);
    o.emplace("licence", std::move(l));
  } else {
    o.emplace("licence", nullptr);
  }
  if (c.arrived) o.emplace("arrived", *c.arrived);
  if (!c.bargains.empty()) {
    bj::array bargains;
    bargains.reserve(c.bargains.size());
    for (const bargain::Bargain& b : c.bargains) {
      bj::object x;
      x.reserve(8);
      x.emplace("market", b.market.v);
      x.emplace("good", f::good(world, b.good));
      x.emplace("side", f::kSides[static_cast<std::size_t>(b.side)]);
      x.emplace("status", f::kStatus[static_cast<std::size_t>(b.status)]);
      x.emplace("pct", f::number(b.pct));
      x.emplace("used", b.used);
      x.emplace("day", b.day);
      bj::array rounds;
      rounds.reserve(b.rounds.size());
      for (const bargain::Round& r : b.rounds) {
        bj::object round;
        round.reserve(2);
        round.emplace("ask", f::number(r.ask));
        round.emplace("counter", r.counter ? f::number(*r.counter) : bj::value(nullptr));
        rounds.push_back(std::move(round));
      }
      x.emplace("rounds", std::move(rounds));
      bargains.push_back(std::move(x));
    }
    o.emplace("bargains", std::move(bargains));
  }
  if (c.earned) {
    bj::object e;
    e.reserve(2);
    e.emplace("year", c.earned->year);
    e.emplace("net", c.earned->net);
    o.emplace("earned", std::move(e));
  }
  return o;
}

}  // namespace sim::house::view
