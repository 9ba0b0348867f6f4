// The map beside the era's base markets, where a convoy is, and marriage proposals, as the
// snapshot writes them.
#include <algorithm>
#include <cmath>

#include <boost/json.hpp>
#include <fmt/format.h>

#include "boundary/snapshot.hpp"
#include "household.hpp"
#include "household/home_rec.hpp"
#include "merchants/household.hpp"
#include "polities/resident.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::boundary::snapshot {

namespace places_detail {

boost::json::value num(double x) {
  if (!std::isfinite(x)) return nullptr;
  return x;
}

// Whether the edge is among the links the path searches walk from market `a`.
bool routed_from(const world::World& world, std::size_t edge, ids::Mkt a) {
  const std::size_t m = a.i();
  if (m + 1 >= world.route_link_starts.size()) return false;
  const auto first = world.route_links.begin() + world.route_link_starts[m];
  const auto last = world.route_links.begin() + world.route_link_starts[m + 1];
  return std::any_of(first, last, [&](const world::Adj& l) { return l.edge == edge; });
}

boost::json::object road_json(const world::World& world, std::size_t e) {
  const world::Route& r = world.routes[e];
  const auto& counties = world.counties;
  const bool county_road = e >= counties.roads_from && e < counties.roads_to;
  boost::json::object o;
  o.reserve(20);  // every member at once: thousands of roads go out in each snapshot
  o["edge"] = e;
  o["a"] = r.a.v;
  o["b"] = r.b.v;
  o["mode"] = r.mode.name();
  o["km"] = num(r.km);
  o["days"] = num(r.days);
  o["voyage"] = r.voyage != 0;
  o["dAB"] = num(r.laden_days[0]);
  o["dBA"] = num(r.laden_days[1]);
  o["eAB"] = num(r.light_days[0]);
  o["eBA"] = num(r.light_days[1]);
  o["fAB"] = num(r.freight[0]);
  o["fBA"] = num(r.freight[1]);
  o["flow"] = r.down;
  o["mountain"] = r.mountain;
  o["mask"] = r.mask;
  o["hazard"] = num(r.hazard);
  o["routed"] = !county_road && routed_from(world, e, r.a);
  if (r.water) o["water"] = *r.water;
  return o;
}

}  // namespace places_detail

boost::json::object appended_json(const world::World& world) {
  namespace d = places_detail;
  boost::json::array markets;
  // Places the map added come after the era's own list of markets.
  for (const world::ForeignInfo& place : world.foreign) {
    if (place.market.i() < world.listed_markets) continue;
    boost::json::object o;
    o["market"] = place.market.v;
    o["entry"] = place.file;
    if (const auto listed = polities::resident::listing(world, place.market)) {
      o["polity"] = listed->polity;
      o["prefecture"] = listed->place;
    }
    markets.emplace_back(std::move(o));
  }
  boost::json::array roads;
  roads.reserve(world.routes.size());
  for (std::size_t e = 0; e < world.routes.size(); ++e) roads.emplace_back(d::road_json(world, e));
  boost::json::array counties;
  const auto& cw = world.counties;
  for (std::size_t i = 0; i < cw.counties.size(); ++i) {
    const counties::County& c = cw.counties[i];
    boost::json::object o;
    o["market"] = cw.first_county + i;
    o["id"] = c.id;
    o["name"] = c.name;
    o["seat"] = c.prefecture.v;
    if (i < cw.road_edges.size() && cw.road_edges[i])
      o["road"] = *cw.road_edges[i];
    else
      o["road"] = nullptr;
    counties.emplace_back(std::move(o));
  }
  boost::json::object o;
  o["markets"] = std::move(markets);
  o["roads"] = std::move(roads);
  o["counties"] = std::move(counties);
  return o;
}

boost::json::object position_json(const Position& position) {
  boost::json::object o;
  if (const auto* at = std::get_if<AtMarket>(&position)) {
    o["market"] = at->market.v;
    return o;
  }
  const auto& road = std::get<OnRoad>(position);
  o["edge"] = road.edge.v;
  o["progress"] = places_detail::num(road.progress);
  o["from"] = road.from.v;
  return o;
}

boost::json::object proposal_json(const state::State& state, const household::Proposal& p) {
  boost::json::object o;
  o["id"] = fmt::format("p{}", p.id);
  o["from"] = p.from.tag(state);
  o["kin"] = p.from.kin_tag(state, p.kin);
  o["to"] = p.to.tag(state);
  o["spouse"] = p.to.kin_tag(state, p.spouse);
  o["day"] = p.day;
  std::optional<std::string> name;
  if (const auto* g = std::get_if<household::home::Great>(&p.from.who)) {
    for (const auto& k : state.houses[g->house].kin)
      if (k.id == p.kin) {
        name = k.name;
        break;
      }
  } else if (const auto* m = std::get_if<household::home::Merchant>(&p.from.who)) {
    name = merchants::household::kin_name(state, m->agent, p.kin);
  }
  if (name)
    o["kinName"] = *name;
  else
    o["kinName"] = nullptr;
  return o;
}

}  // namespace sim::boundary::snapshot
