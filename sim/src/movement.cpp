#include "movement.hpp"

#include <algorithm>
#include <cmath>

#include <boost/json.hpp>

#include "bands/told.hpp"
#include "core/num.hpp"
#include "ending.hpp"
#include "information/told.hpp"
#include "movement/travel.hpp"
#include "movement/travel_rec.hpp"
#include "run/venture_itinerary.hpp"
#include "sea/storms/told.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::movement {

namespace {

// Days are compared with a hair of slack so that sums of sixths land on an edge's end.
constexpr double kEdgeSlack = 1e-9;

const world::Route& route_of(const world::World& world, ids::Edge edge) {
  if (edge.i() >= world.routes.size()) fatal("a trip's edge lies outside the world's routes");
  return world.routes[edge.i()];
}

bool touches(const world::Route& r, ids::Mkt place) { return r.a == place || r.b == place; }

// The start of the trip's current edge: its first place until it has left it.
ids::Mkt edge_start(const Trip& trip, ids::Mkt at) { return trip.leg == 0 ? trip.from : at; }

}  // namespace

Movement Movement::make(const world::World& world) {
  Movement m;
  const std::size_t goods = world.goods.size();
  m.flows.assign(world.routes.size() * goods, 0.0);
  m.heading.assign(world.all_markets * goods, 0);
  m.heading_changes.assign(world.all_markets, 0);
  return m;
}

std::optional<std::string> Movement::check() const {
  const std::size_t places = heading_changes.size();
  if (places == 0 ? !heading.empty() : heading.size() % places != 0)
    return "the goods under way are not whole rows";
  std::vector<bool> freed(routes.size(), false);
  for (std::uint32_t i : free_routes) {
    if (i >= routes.size() || freed[i] || routes[i].users != 0)
      return "the stored routes' free list names a route in use";
    freed[i] = true;
  }
  return std::nullopt;
}

std::uint32_t Movement::list(std::span<const ids::Edge> edges) {
  for (std::size_t i = 0; i < routes.size(); ++i) {
    StoredRoute& r = routes[i];
    if (r.users == 0 || r.edges.size() != edges.size()) continue;
    if (std::equal(edges.begin(), edges.end(), r.edges.begin(),
                   [](ids::Edge e, std::uint32_t v) { return e.v == v; })) {
      r.users += 1;
      return static_cast<std::uint32_t>(i);
    }
  }
  StoredRoute fresh;
  fresh.edges.reserve(edges.size());
  for (ids::Edge e : edges) fresh.edges.push_back(e.v);
  fresh.users = 1;
  if (!free_routes.empty()) {
    const std::uint32_t index = free_routes.back();
    free_routes.pop_back();
    routes[index] = std::move(fresh);
    return index;
  }
  routes.push_back(std::move(fresh));
  return static_cast<std::uint32_t>(routes.size() - 1);
}

void Movement::release(std::uint32_t index) {
  if (index >= routes.size() || routes[index].users == 0)
    fatal("a trip released a stored route that has no users");
  StoredRoute& r = routes[index];
  if (--r.users == 0) {
    r.edges.clear();
    free_routes.push_back(index);
  }
}

void Movement::heading_to(ids::Mkt place, std::span<const Load> cargo) {
  const std::size_t g = goods();
  for (const Load& l : cargo) heading[place.i() * g + l.good.i()] += l.qty;
  heading_changes[place.i()] += 1;
}

Status Movement::not_heading(ids::Mkt place, std::span<const Load> cargo) {
  const std::size_t g = goods();
  for (const Load& l : cargo) {
    const ids::Qty held = heading[place.i() * g + l.good.i()];
    if (held < l.qty)
      return err("the cargo under way to market {} holds {} of good {}, less than the {} a "
                 "traveller takes off",
                 place.v, held, l.good.v, l.qty);
  }
  for (const Load& l : cargo) heading[place.i() * g + l.good.i()] -= l.qty;
  heading_changes[place.i()] += 1;
  return {};
}

void Movement::add_flow(ids::Edge edge, std::span<const Load> cargo) {
  const std::size_t g = goods();
  for (const Load& l : cargo)
    if (l.qty != 0)
      flows[edge.i() * g + l.good.i()] += static_cast<double>(l.qty) / static_cast<double>(ids::kUnit);
}

std::vector<ids::Edge> Trip::edges(const world::World& world, const Movement& movement) const {
  if (const Stored* s = std::get_if<Stored>(&route)) {
    if (s->index >= movement.routes.size()) fatal("a trip's stored route is not in the list");
    std::vector<ids::Edge> out;
    out.reserve(movement.routes[s->index].edges.size());
    for (std::uint32_t e : movement.routes[s->index].edges) out.push_back(ids::Edge{e});
    return out;
  }
  const Fastest& f = std::get<Fastest>(route);
  return world.paths.fastest_path_edges(f.mask, from.i(), to.i(), f.laden, world.routes);
}

bool Trip::reaches_within(const world::World& world, const state::State& state, ids::Mkt at,
                          double days) const {
  if (days < days_left) return false;
  if (edge.i() >= world.routes.size() || !touches(world.routes[edge.i()], at)) return false;
  ids::Mkt q = world.routes[edge.i()].other_end(at);
  double h = days - days_left;
  const std::vector<ids::Edge> all = edges(world, state.movement);
  for (std::size_t i = std::size_t{leg} + 1; i < all.size(); ++i) {
    const ids::Edge e = all[i];
    if (e.i() >= world.routes.size() || !touches(world.routes[e.i()], q)) return false;
    const std::int32_t day = sat_i32(static_cast<double>(state.day) + std::trunc(days - h));
    h -= leg_days_on(world, state, day, e, q, true);
    if (h < 0) return false;
    q = world.routes[e.i()].other_end(q);
  }
  return q == to;
}

bool Trip::reaches_its_end(const world::World& world, const Movement& movement,
                           ids::Mkt at) const {
  ids::Mkt start = edge_start(*this, at);
  ids::Edge e = edge;
  const std::size_t limit = world.routes.size() + 1;
  const Stored* stored = std::get_if<Stored>(&route);
  if (stored && stored->index >= movement.routes.size()) return false;
  for (std::size_t step = 0; step <= limit; ++step) {
    if (e.i() >= world.routes.size() || !touches(world.routes[e.i()], start)) return false;
    start = world.routes[e.i()].other_end(start);
    if (stored) {
      const std::vector<std::uint32_t>& list = movement.routes[stored->index].edges;
      const std::size_t next = std::size_t{leg} + step + 1;
      if (next >= list.size()) return true;
      e = ids::Edge{list[next]};
    } else {
      if (start == to) return true;
      const Fastest& f = std::get<Fastest>(route);
      const auto first = world.paths.fastest_first_edge(f.mask, start.i(), to.i(), f.laden);
      if (!first) return false;
      e = *first;
    }
  }
  return false;
}

std::uint8_t Trip::arrival_carriage(const world::World& world, const state::State& state) const {
  if (days_left > kRoadHour + 1e-8) return 0;
  std::uint8_t carriage = 0;
  for (ids::Edge e : edges(world, state.movement))
    carriage = static_cast<std::uint8_t>(
        carriage | (route_of(world, e).mode.kind == world::Mode::road ? 1 : 2));
  return carriage;
}

Status abandon(state::State& state, const Trip& trip, std::span<const Load> cargo) {
  SIM_CHECK(state.movement.not_heading(trip.to, cargo));
  if (const Stored* s = std::get_if<Stored>(&trip.route)) state.movement.release(s->index);
  return {};
}

boost::json::value trip_to_ts(const world::World& world, const Movement& movement,
                              const Trip& trip) {
  auto days = [](double d) -> boost::json::value {
    if (!std::isfinite(d)) return nullptr;
    return d;
  };
  boost::json::object o;
  boost::json::array edges;
  for (ids::Edge e : trip.edges(world, movement)) edges.push_back(e.v);
  o["edges"] = std::move(edges);
  o["leg"] = trip.leg;
  o["daysLeft"] = days(trip.days_left);
  o["from"] = trip.from.v;
  o["to"] = trip.to.v;
  o["departed"] = trip.departed;
  o["legDays"] = days(trip.leg_days);
  return o;
}

Result<bool> advance_reporting(const world::World& world, state::State& state,
                               std::optional<Trip>& trip_opt, ids::Mkt& at,
                               std::span<const Load> cargo, Teller teller,
                               Itinerary* itinerary) {
  if (!trip_opt) return false;
  Trip& trip = *trip_opt;
  trip.tick = static_cast<std::uint8_t>((trip.tick + 1) % 6);
  double u = kRoadHour;
  for (;;) {
    if (itinerary && itinerary->venture) {
      run::venture_itinerary::Venture& it = *itinerary->venture;
      const ids::Mkt start = edge_start(trip, at);
      const double s = std::isnan(trip.days_left) ? u : std::min(u, trip.days_left);
      it.through(0, 0, 0, itinerary->time, 0);
      it.pending = run::venture_itinerary::Detail{start.v, trip.leg, trip.edge.v};
      it.place = start.v;
      it.kind = itinerary->carriage;
      itinerary->time += 6.0 * s;
      it.through(0, 0, 0, itinerary->time, 0);
    }
    if (trip.days_left > u + kEdgeSlack) {
      trip.days_left -= u;
      return false;
    }
    const world::Route& done = route_of(world, trip.edge);
    const ids::Mkt p = edge_start(trip, at);
    const ids::Mkt q = done.other_end(p);
    at = q;
    information::talk::told_by(world, state, trip.from, trip.departed, p, trip.leg_began, q,
                               teller.kind, teller.index);
    bands::told(state, p, q);
    sea::storms::told(world, state, trip.from, trip.departed, p, trip.leg_began, q);
    trip.leg = static_cast<std::uint16_t>(trip.leg + 1);
    std::optional<ids::Edge> next;
    if (const Stored* s = std::get_if<Stored>(&trip.route)) {
      const std::vector<std::uint32_t>& list = state.movement.routes[s->index].edges;
      if (trip.leg < list.size()) next = ids::Edge{list[trip.leg]};
    } else if (q != trip.to) {
      const Fastest& f = std::get<Fastest>(trip.route);
      next = world.paths.fastest_first_edge(f.mask, q.i(), trip.to.i(), f.laden);
      if (!next)
        return err("a trip from {} to {} lost its path at market {}", trip.from.v, trip.to.v,
                   at.v);
    }
    if (!next) break;
    const std::int32_t today = ending::dated_day(state);
    // A run of daoluo legs waits for the boats once, at its first leg.
    const bool by_daoluo = !daoluo_applies(world, today, trip.edge, p);
    const double spent = trip.days_left;
    trip.edge = *next;
    trip.days_left = trip.leg_days = leg_days_carrying(world, state, *next, q, cargo, by_daoluo);
    trip.leg_began = state.day;
    const std::int32_t n =
        sat_i32(static_cast<double>(state.day) +
                std::ceil(std::max(trip.days_left, 0.0) - kEdgeSlack) + 1.0);
    if (trip.from.i() < world.province_count && trip.from.i() + 1 < world.counties.starts.size() &&
        world.counties.starts[trip.from.i() + 1] > world.counties.starts[trip.from.i()]) {
      if (!information::talk::raise_departures_until(state, trip.from, trip.departed, n) &&
          trip.departed == state.day)
        information::talk::raise_until(state, trip.from, n);
    }
    if (q.i() < world.province_count) {
      information::talk::lay_out(world, state, state.day);
      information::talk::raise_until(state, q, n);
    }
    state.movement.add_flow(*next, cargo);
    u = std::max(u - spent, 0.0);
    if (u == 0) return false;
  }
  at = trip.to;
  if (itinerary && itinerary->venture) {
    run::venture_itinerary::Venture& it = *itinerary->venture;
    it.through(0, 0, 0, itinerary->time, 0);
    it.place = trip.to.v;
    it.kind = 2;
    it.arrivals.emplace_back(itinerary->time, trip.to.v);
  }
  const Trip ended = std::move(trip);
  trip_opt.reset();
  SIM_CHECK(state.movement.not_heading(ended.to, cargo));
  if (const Stored* s = std::get_if<Stored>(&ended.route)) state.movement.release(s->index);
  return true;
}

double good_jin(const world::World& world, ids::Good good) {
  return good.i() < world.goods.size() ? world.goods[good.i()].weight_jin : 0.0;
}

}  // namespace sim::movement
