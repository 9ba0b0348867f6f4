#include "world/routes.hpp"

#include <limits>

#include "era/built.hpp"
#include "json/read.hpp"
#include "settings/engine.hpp"
#include "world/paths.hpp"

namespace sim::world {

namespace {
constexpr std::array<std::string_view, 4> kModeNames = {"road", "river", "canal", "sea"};
}

std::optional<Mode> Mode::parse(std::string_view name) {
  for (std::size_t i = 0; i < kModeNames.size(); ++i)
    if (name == kModeNames[i]) return Mode(static_cast<Kind>(i));
  return std::nullopt;
}

std::string_view Mode::name() const { return kModeNames[kind]; }

Status Mode::read_json(json::In& in, Mode& out) {
  SIM_TRY(std::size_t i, json::read_choice(in, kModeNames));
  out = Mode(static_cast<Kind>(i));
  return {};
}

}  // namespace sim::world

namespace sim::world::build {

namespace {

// Transports in the order of their mask bits.
std::array<std::pair<std::uint8_t, const settings::engine::Carrier*>, 4> carriers(
    const settings::engine::Core& core) {
  const auto& t = core.transport;
  return {{{kBoat, &t.boat}, {kCart, &t.cart}, {kShip, &t.ship}, {kPack, &t.pack}}};
}

double nan() { return std::numeric_limits<double>::quiet_NaN(); }

// Freight per jin for a route of `hundreds` hundred li, by mode and downstream end.
std::array<double, 2> freight_of(const settings::engine::Freight& f, Mode mode, bool mountain,
                                 double hundreds, std::int8_t down) {
  switch (mode.kind) {
    case Mode::road: {
      double r = (mountain ? f.mountain : f.road) * hundreds;
      return {r, r};
    }
    case Mode::sea: return {hundreds * f.sea, hundreds * f.sea};
    default:
      if (down > 0) return {hundreds * f.downstream, hundreds * f.upstream};
      if (down < 0) return {hundreds * f.upstream, hundreds * f.downstream};
      return {hundreds * f.level, hundreds * f.level};
  }
}

}  // namespace

std::uint8_t route_mask(const settings::engine::Core& core, std::string_view name) {
  std::uint8_t mask = 0;
  for (const auto& [bit, carrier] : carriers(core))
    for (const std::string& m : carrier->modes)
      if (m == name) {
        mask = static_cast<std::uint8_t>(mask | bit);
        break;
      }
  return mask;
}

EdgeTerms edge_terms(const settings::engine::Core& core, Mode mode, bool mountain,
                     std::optional<double> days, std::optional<double> locks,
                     const std::optional<std::string>& water, double km, std::int8_t down) {
  const auto& fr = core.freight;
  const auto& tr = core.travel;
  const double li = km / fr.li_km;
  const double hundreds = km / (100.0 * fr.li_km);
  EdgeTerms t;
  if (days) {
    // Given days replace the travel time only; freight is still paid by distance,
    // and at the plain road rate even on a mountain road.
    t.laden = {*days, *days};
    t.light = {*days, *days};
    t.freight = freight_of(fr, mode, false, hundreds, down);
    return t;
  }
  t.freight = freight_of(fr, mode, mountain, hundreds, down);
  switch (mode.kind) {
    case Mode::road: {
      double d = li / (mountain ? tr.foot : tr.cart);
      t.laden = {d, d};
      t.light = {d, d};
      return t;
    }
    case Mode::sea: {
      double d = li / tr.sea;
      t.laden = {d, d};
      t.light = {d, d};
      return t;
    }
    default: break;
  }
  double up = nan(), up_empty = nan(), dn = nan();
  auto rec = water ? tr.water.find(*water) : tr.water.end();
  if (rec == tr.water.end()) rec = tr.water.find("other");
  if (rec != tr.water.end()) {
    up = rec->second.up;
    up_empty = rec->second.up_empty;
    dn = rec->second.down;
  }
  const double lock_days = locks ? *locks * tr.lock_wait : 0.0;
  const double u = lock_days + li / up;
  const double e = lock_days + li / up_empty;
  const double d = lock_days + li / dn;
  if (down > 0) {
    t.laden = {d, u};
    t.light = {d, e};
  } else if (down < 0) {
    t.laden = {u, d};
    t.light = {e, d};
  } else if (water && *water == "canal") {
    t.laden = {u, u};
    t.light = {e, e};
  } else {
    t.laden = {(u + d) / 2, (u + d) / 2};
    t.light = {(e + d) / 2, (e + d) / 2};
  }
  return t;
}

Result<RouteTable> routes(const settings::engine::Core& core, std::span<const era::RouteRow> rows,
                          const std::map<std::string, ids::Mkt>& market_index,
                          std::size_t market_count) {
  RouteTable out;
  out.routes.reserve(rows.size());
  for (const era::RouteRow& row : rows) {
    const std::string name = fmt::format("route {}\u2013{}", row.a, row.b);
    std::int8_t down = 0;
    if (row.down) {
      if (*row.down == row.b) down = 1;
      else if (*row.down == row.a) down = -1;
      else return err("{}: its downstream end {} is neither", name, *row.down);
    }
    std::optional<Mode> mode = Mode::parse(row.mode);
    if (!mode) return err("{}: no mode {}", name, row.mode);
    if (row.terrain && (*row.terrain != "mountain" || *mode != Mode::road))
      return err("{}: no terrain {} for a {} route", name, *row.terrain, row.mode);
    const bool mountain = row.terrain.has_value();
    EdgeTerms t = edge_terms(core, *mode, mountain, row.days, row.locks, row.water, row.km, down);
    auto a = market_index.find(row.a);
    auto b = market_index.find(row.b);
    if (a == market_index.end() || b == market_index.end()) return err_text("route to an unknown market");
    std::uint8_t mask = route_mask(core, mountain ? std::string_view("mountain") : mode->name());
    if (mask == 0) return err("{}: no transport goes by it", name);
    const bool hazardous = *mode == Mode::sea || (row.water && *row.water == "gorge");
    Route r;
    r.water = row.water;
    r.km = row.km;
    r.days = (t.laden[0] + t.laden[1]) * 0.5;
    r.laden_days = t.laden;
    r.light_days = t.light;
    r.freight = t.freight;
    r.hazard = hazardous ? core.travel.hazard : 1.0;
    r.a = a->second;
    r.b = b->second;
    r.mountain = mountain;
    r.mode = *mode;
    r.down = down;
    r.mask = mask;
    out.routes.push_back(std::move(r));
  }
  for (const Route& r : out.routes)
    if ((r.mask & kCart) && !(r.mask & kPack))
      return err_text("a route carts may use and pack animals may not: the transport settings' modes");
  out.sea_ports.assign(market_count, false);
  for (const Route& r : out.routes)
    if (r.mode == Mode::sea) {
      if (r.a.i() >= market_count || r.b.i() >= market_count) return err_text("route to an unknown market");
      out.sea_ports[r.a.i()] = true;
      out.sea_ports[r.b.i()] = true;
    }
  return out;
}

Result<Links> route_links(std::span<const Route> routes, std::size_t market_count) {
  if (routes.size() * 2 > std::numeric_limits<std::uint32_t>::max())
    return err_text("too many routes");
  Links out;
  out.starts.assign(market_count + 1, 0);
  for (const Route& r : routes) {
    if (r.a.i() >= market_count || r.b.i() >= market_count)
      fatal("a route of the link lists ends outside the markets");
    ++out.starts[r.a.i() + 1];
    ++out.starts[r.b.i() + 1];
  }
  for (std::size_t m = 0; m < market_count; ++m) out.starts[m + 1] += out.starts[m];
  out.links.resize(out.starts[market_count]);
  std::vector<std::uint32_t> fill(out.starts.begin(), out.starts.end() - 1);
  for (std::size_t e = 0; e < routes.size(); ++e) {
    const Route& r = routes[e];
    const auto edge = static_cast<std::uint32_t>(e);
    out.links[fill[r.a.i()]++] = Adj{edge, r.b};
    out.links[fill[r.b.i()]++] = Adj{edge, r.a};
  }
  return out;
}

}  // namespace sim::world::build

namespace sim::world::paths {

Result<Network> with_mountain_roads(const settings::engine::Core& core, std::span<const Route> routes,
                                    std::span<const std::uint32_t> link_starts, std::span<const Adj> links,
                                    const Paths& paths, std::span<const MountainRoad> roads, unsigned threads) {
  const std::size_t markets = link_starts.empty() ? 0 : link_starts.size() - 1;
  if (paths.grid != markets) fatal("the path tables were not built over these links");
  for (const MountainRoad& road : roads)
    if (road.a.i() >= markets || road.b.i() >= markets) return err_text("a mountain road to an unknown market");
  if (routes.size() + roads.size() >= kNoRoute ||
      links.size() + 2 * roads.size() > std::numeric_limits<std::uint32_t>::max())
    return err_text("too many routes");

  Network net;
  net.routes.reserve(routes.size() + roads.size());
  net.routes.assign(routes.begin(), routes.end());
  const std::uint8_t mask = build::route_mask(core, "mountain");
  for (const MountainRoad& road : roads) {
    const double li = road.km / core.freight.li_km;
    const double hundreds = road.km / (100.0 * core.freight.li_km);
    const double days = li / core.travel.foot;
    const double freight = hundreds * core.freight.mountain;
    Route r;
    r.km = road.km;
    r.days = days;
    r.laden_days = {days, days};
    r.light_days = {days, days};
    r.freight = {freight, freight};
    r.hazard = 1.0;
    r.a = road.a;
    r.b = road.b;
    r.mountain = true;
    r.mode = Mode::road;
    r.mask = mask;
    net.roads.push_back(ids::Edge{static_cast<std::uint32_t>(net.routes.size())});
    net.routes.push_back(r);
  }

  // Every market keeps its links and then gets those of the new roads, in road order.
  net.link_starts.reserve(link_starts.size());
  net.links.reserve(links.size() + 2 * roads.size());
  net.link_starts.push_back(0);
  for (std::size_t m = 0; m < markets; ++m) {
    net.links.insert(net.links.end(), links.begin() + link_starts[m], links.begin() + link_starts[m + 1]);
    for (std::size_t k = 0; k < roads.size(); ++k) {
      if (m == roads[k].a.i()) net.links.push_back(Adj{net.roads[k].v, roads[k].b});
      if (m == roads[k].b.i()) net.links.push_back(Adj{net.roads[k].v, roads[k].a});
    }
    net.link_starts.push_back(static_cast<std::uint32_t>(net.links.size()));
  }

  net.paths = Paths::build(paths.grid, paths.realm, net.routes, net.link_starts, net.links, threads);
  // The county roads have not changed; the county markets keep hanging on the grid.
  net.paths.county_links = paths.county_links;
  return net;
}

Result<Network> with_mountain_road(const settings::engine::Core& core, std::span<const Route> routes,
                                   std::span<const std::uint32_t> link_starts, std::span<const Adj> links,
                                   const Paths& paths, ids::Mkt a, ids::Mkt b, double km, unsigned threads) {
  const MountainRoad road{a, b, km};
  return with_mountain_roads(core, routes, link_starts, links, paths, std::span(&road, 1), threads);
}

}  // namespace sim::world::paths
