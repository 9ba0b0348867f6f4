#include "movement/travel.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "caoyun/fleet.hpp"
#include "core/num.hpp"
#include "derived.hpp"
#include "ending.hpp"
#include "history/detour.hpp"
#include "history/edge_terms.hpp"
#include "market/trade.hpp"
#include "movement.hpp"
#include "movement/travel_rec.hpp"
#include "shangshui/crossings.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::movement {

namespace {

constexpr std::int32_t kGorgeMonthDays = 30;
constexpr std::int32_t kGorgeYearDays = 360;

const world::Route& path_route(const world::World& world, ids::Edge edge) {
  if (edge.i() >= world.routes.size()) fatal("a path's edge lies outside the world's routes");
  return world.routes[edge.i()];
}

std::int32_t gorge_month(std::int32_t day) {
  const std::int32_t in_year = ((day % kGorgeYearDays) + kGorgeYearDays) % kGorgeYearDays;
  return in_year / kGorgeMonthDays + 1;
}

bool laden_with(std::span<const Load> cargo) {
  return std::any_of(cargo.begin(), cargo.end(), [](const Load& l) { return l.qty > 0; });
}

double latitude(const world::World& world, ids::Mkt place) {
  return place.i() < world.lat.size() ? world.lat[place.i()] : 0.0;
}

// The history day on `day`: the day itself, or 0 while the game is in free play and has
// not gone on past its end.
std::int32_t history_day_on(const state::State& state, std::int32_t day) {
  return state.ending.free_play != 0 && state.ending.going_on == 0 ? 0 : day;
}

double daily_carrying(const world::World& world) {
  const auto& roads = world.settings.roads;
  return roads.carrying_monthly / world.settings.settings.days_per_month + roads.carrying_daily;
}

double legs_total(std::span<const FreightLeg> legs) {
  double sum = 0;
  for (const FreightLeg& l : legs) sum += l.freight + l.daoluo;
  return sum;
}

}  // namespace

bool daoluo_applies(const world::World& world, std::int32_t day, ids::Edge edge, ids::Mkt start) {
  const std::optional<Daoluo>& d = world.travel.daoluo;
  if (!d || day < d->from || day >= d->until) return false;
  return std::any_of(d->edges.begin(), d->edges.end(), [&](const DaoluoEdge& e) {
    return e.edge == edge && e.market == start;
  });
}

double daoluo_jin(const world::World& world, std::span<const Load> cargo) {
  double jin = 0;
  for (const Load& l : cargo)
    if (l.good.i() < world.goods.size() && !world.goods[l.good.i()].grain)
      jin += static_cast<double>(l.qty) / static_cast<double>(ids::kUnit) *
             world.goods[l.good.i()].weight_jin;
  return jin;
}

double wind_days(const world::World& world, std::int32_t day, ids::Edge edge, ids::Mkt start,
                 bool laden) {
  const world::Route& r = path_route(world, edge);
  const std::size_t lane = r.lane_from(start);
  double days = laden ? r.laden_days[lane] : r.light_days[lane];
  if (r.water && *r.water == "gorge") {
    const auto& closed = world.settings.settings.travel.gorge.closed_up;
    auto listed = [&](std::int32_t d) {
      return std::find(closed.begin(), closed.end(), gorge_month(d)) != closed.end();
    };
    if (!listed(day)) return days;
    const bool downstream = (start == r.b && r.down < 0) || (start == r.a && r.down > 0);
    if (downstream) return days + world.settings.settings.travel.gorge.down_wait;
    // Upstream waits for the first month the gorge is open; when every month is listed
    // it never opens.
    std::int64_t open = (static_cast<std::int64_t>(day) -
                         (((day % kGorgeMonthDays) + kGorgeMonthDays) % kGorgeMonthDays)) +
                        kGorgeMonthDays;
    for (int months = 0; months < 12; ++months, open += kGorgeMonthDays) {
      if (!listed(static_cast<std::int32_t>(open % kGorgeYearDays)))
        return days + static_cast<double>(open - day);
    }
    return std::numeric_limits<double>::infinity();
  }
  const auto& roads = world.settings.roads;
  if (roads.monsoon && r.mode == world::Mode::sea && r.voyage == 0) {
    const double in_year = std::fmod(static_cast<double>(day), world.settings.settings.days_per_year);
    const bool in_window = std::any_of(roads.monsoon->begin(), roads.monsoon->end(),
                                       [&](const std::array<double, 2>& w) {
                                         return w[0] <= in_year && in_year <= w[1];
                                       });
    const double here = latitude(world, start);
    const double there = latitude(world, r.other_end(start));
    const bool against = (in_window && !(here > there)) || (!in_window && here > there);
    if (against) days *= 1.0 + roads.against_wind;
  }
  return days;
}

double leg_days_on(const world::World& world, const state::State& state, std::int32_t day,
                   ids::Edge edge, ids::Mkt start, bool laden) {
  const double wind = wind_days(world, day, edge, start, laden);
  if (history::edge_terms_empty(state)) return wind;
  double wait = 0;
  if (const auto until = history::closed_until(state, edge))
    wait = std::max(static_cast<double>(*until) - static_cast<double>(day), 0.0);
  return wait + wind * history::days_factor(state, edge);
}

double leg_days(const world::World& world, const state::State& state, ids::Edge edge,
                ids::Mkt start, bool laden) {
  return leg_days_on(world, state, state.day, edge, start, laden);
}

double leg_days_carrying(const world::World& world, const state::State& state, ids::Edge edge,
                         ids::Mkt start, std::span<const Load> cargo, bool by_daoluo) {
  double days = leg_days(world, state, edge, start, laden_with(cargo));
  if (by_daoluo && !cargo.empty() && world.travel.daoluo &&
      daoluo_applies(world, ending::dated_day(state), edge, start) && daoluo_jin(world, cargo) > 0)
    days += world.travel.daoluo->wait;
  return days;
}

TripDays trip_days(const world::World& world, const state::State& state,
                   std::span<const ids::Edge> path, ids::Mkt start, std::span<const Load> cargo) {
  const bool laden = laden_with(cargo);
  const bool eligible = !cargo.empty() && world.travel.daoluo && daoluo_jin(world, cargo) > 0;
  TripDays out;
  bool after_daoluo = false;
  for (ids::Edge e : path) {
    const std::int32_t day = sat_i32(static_cast<double>(state.day) + std::trunc(out.total));
    double days = leg_days_on(world, state, day, e, start, laden);
    const bool daoluo = daoluo_applies(world, history_day_on(state, day), e, start);
    // A run of daoluo legs waits for the boats once.
    if (daoluo && eligible && !after_daoluo) days += world.travel.daoluo->wait;
    after_daoluo = daoluo;
    start = path_route(world, e).other_end(start);
    out.total += days;
    out.last = days;
  }
  return out;
}

double cargo_jin(const world::World& world, std::span<const Load> cargo) {
  double jin = 0;
  for (const Load& l : cargo)
    jin += static_cast<double>(l.qty) / static_cast<double>(ids::kUnit) * good_jin(world, l.good);
  return jin;
}

double cargo_value(const world::World&, const state::State& state, const market::Curves& curves,
                   ids::Mkt market, std::span<const Load> cargo) {
  double value = 0;
  for (const Load& l : cargo)
    if (l.qty > 0)
      value += market::unit_price(state.markets, curves, market, l.good, 1.0) *
               static_cast<double>(l.qty) / static_cast<double>(ids::kUnit);
  return value;
}

PathChoice path_for(const world::World& world, const state::State& state,
                    derived::Derived& derived, ids::Mkt from, ids::Mkt to, std::uint8_t mask,
                    bool laden, bool single, ids::Edge edge, std::optional<CargoArg> cargo) {
  std::vector<ids::Edge> path;
  if (single) {
    path = {edge};
  } else if (laden && cargo && !cargo->lines.empty() && cargo_jin(world, cargo->lines) > 0) {
    const market::Curves& curves = derived.curves;
    path = road_for(world, state, from, to, mask, *cargo, [&](std::span<const Load> lines) {
      return cargo_value(world, state, curves, from, lines);
    });
  } else {
    path = world.paths.path_edges(mask, from.i(), to.i(), laden, world.routes);
  }
  if (auto detour =
          history::route_with_cache(world, state, derived, path, from, to, mask, laden))
    return PathChoice{std::move(*detour), true};
  bool stored = single;
  if (laden && !single)
    stored = path != world.paths.fastest_path_edges(mask, from.i(), to.i(), true, world.routes);
  return PathChoice{std::move(path), stored};
}

std::vector<ids::Edge> road_for(const world::World& world, const state::State& state,
                                ids::Mkt from, ids::Mkt to, std::uint8_t mask, CargoArg cargo,
                                const CargoValue& value) {
  std::vector<ids::Edge> chosen = world.paths.path_edges(mask, from.i(), to.i(), true, world.routes);
  if (!world.paths.has_laden_alternative(mask, from.i(), to.i())) return chosen;
  std::vector<ids::Edge> fastest =
      world.paths.fastest_path_edges(mask, from.i(), to.i(), true, world.routes);
  if (fastest.empty()) return chosen;
  if (chosen.empty()) return fastest;
  const double jin = cargo_jin(world, cargo.lines);
  const double carrying = value(cargo.lines) * daily_carrying(world);
  const std::int32_t hday = ending::dated_day(state);
  auto cost = [&](std::span<const ids::Edge> path, double& days) {
    const std::vector<FreightLeg> legs =
        freight_legs_by(world, hday, path, from, jin, cargo.freight_factor, cargo.lines, false);
    const std::vector<shangshui::Crossing> crossings =
        shangshui::crossings_at(world, state, from, to, path, cargo.lines, value);
    days = trip_days(world, state, path, from, cargo.lines).total;
    return legs_total(legs) + shangshui::crossings_due(world, state, crossings) + carrying * days;
  };
  double chosen_days = 0, fastest_days = 0;
  const double chosen_cost = cost(chosen, chosen_days);
  const double fastest_cost = cost(fastest, fastest_days);
  if (fastest_cost < chosen_cost || (fastest_cost == chosen_cost && fastest_days < chosen_days))
    return fastest;
  return chosen;
}

std::vector<FreightLeg> freight_legs_by(const world::World& world, std::int32_t history_day,
                                        std::span<const ids::Edge> path, ids::Mkt start,
                                        double jin, double freight_factor,
                                        std::span<const Load> cargo, bool ignore_daoluo) {
  std::vector<FreightLeg> legs;
  legs.reserve(path.size());
  for (ids::Edge e : path) {
    const world::Route& r = path_route(world, e);
    const double per_jin = r.freight[r.lane_from(start)];
    FreightLeg leg;
    leg.market = world.counties.prefecture(start);
    if (ignore_daoluo || !daoluo_applies(world, history_day, e, start)) {
      leg.freight = per_jin * jin * freight_factor;
    } else {
      const Daoluo& d = *world.travel.daoluo;
      const double riding = daoluo_jin(world, cargo) * d.share;
      const double hundreds_of_li = r.km / (world.settings.settings.freight.li_km * 100.0);
      leg.daoluo = riding * d.rate * hundreds_of_li;
      leg.freight = per_jin * std::max(jin - riding, 0.0) * freight_factor;
    }
    legs.push_back(leg);
    start = r.other_end(start);
  }
  return legs;
}

double path_freight_per_jin(std::span<const world::Route> routes, std::span<const ids::Edge> path,
                            ids::Mkt start) {
  double sum = 0;
  for (ids::Edge e : path) {
    if (e.i() >= routes.size()) fatal("a path's edge lies outside the world's routes");
    const world::Route& r = routes[e.i()];
    sum += r.freight[r.lane_from(start)];
    start = r.other_end(start);
  }
  return sum;
}

double capacity_on_path(const world::World& world, std::array<double, 4> units,
                        std::span<const ids::Edge> path) {
  const auto& t = world.settings.settings.transport;
  const std::array<double, 4> per_unit{t.boat.capacity_jin, t.cart.capacity_jin,
                                       t.ship.capacity_jin, t.pack.capacity_jin};
  const std::array<std::uint8_t, 4> bits{world::kBoat, world::kCart, world::kShip, world::kPack};
  double least = std::numeric_limits<double>::infinity();
  for (ids::Edge e : path) {
    const std::uint8_t mask = path_route(world, e).mask;
    double room = 0;
    for (std::size_t k = 0; k < 4; ++k)
      if (mask & bits[k]) room += units[k] * per_unit[k];
    least = std::isnan(room) || std::isnan(least) ? std::numeric_limits<double>::quiet_NaN()
                                                  : std::min(least, room);
  }
  if (std::isfinite(least)) return least;
  double all = 0;
  for (std::size_t k = 0; k < 4; ++k) all += units[k] * per_unit[k];
  return all;
}

std::optional<OwnBoats> own_boats_act(const world::World& world, const state::State& state,
                                      ids::Edge first, ids::Mkt start,
                                      std::span<const Load> cargo) {
  if (!daoluo_applies(world, ending::dated_day(state), first, start)) return std::nullopt;
  std::vector<ids::Good> goods;
  for (const Load& l : cargo)
    if (l.qty > 0 && !(l.good.i() < world.goods.size() && world.goods[l.good.i()].grain))
      goods.push_back(l.good);
  if (goods.empty()) return std::nullopt;
  std::optional<std::string> boat = caoyun::boat_kind(world, "bianBoats");
  if (!boat) return std::nullopt;
  return OwnBoats{std::move(*boat), std::move(goods)};
}

OwnBoatsWay own_boats_way(const world::World& world, const state::State& state,
                          derived::Derived& derived, ids::Mkt from, ids::Mkt to,
                          std::uint8_t mask, bool laden) {
  const PathChoice way = path_for(world, state, derived, from, to, mask, laden, false, ids::Edge{},
                                  std::nullopt);
  if (way.edges.empty()) return {};
  const ids::Edge first = way.edges.front();
  return OwnBoatsWay{daoluo_applies(world, ending::dated_day(state), first, from), first};
}

std::optional<OwnBoatsSaving> own_boats_saving(const world::World& world,
                                               const state::State& state,
                                               derived::Derived& derived, ids::Mkt from,
                                               ids::Mkt to, std::uint8_t mask,
                                               double freight_factor,
                                               std::span<const Load> cargo) {
  const double jin = cargo_jin(world, cargo);
  const PathChoice way =
      path_for(world, state, derived, from, to, mask, jin > 0, false, ids::Edge{}, std::nullopt);
  const std::int32_t hday = ending::dated_day(state);
  if (way.edges.empty() || !daoluo_applies(world, hday, way.edges.front(), from))
    return std::nullopt;
  const std::vector<FreightLeg> with =
      freight_legs_by(world, hday, way.edges, from, jin, freight_factor, cargo, false);
  const std::vector<FreightLeg> without =
      freight_legs_by(world, hday, way.edges, from, jin, freight_factor, cargo, true);
  return OwnBoatsSaving{legs_total(with) - legs_total(without), world.travel.daoluo->wait};
}

}  // namespace sim::movement
