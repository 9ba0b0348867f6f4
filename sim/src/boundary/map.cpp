#include "boundary/map.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include <boost/json.hpp>

#include "border/visit_ends.hpp"
#include "counties/world_rec.hpp"
#include "era.hpp"
#include "json/read.hpp"
#include "polities/qingtang.hpp"
#include "polities/resident_roads.hpp"
#include "world.hpp"

namespace sim::boundary::map {

namespace {

struct Realm {
  std::string_view key;
  std::string_view capital;
};

std::optional<Realm> realm_of(SeatRealm seat) {
  if (seat == kLiao) return Realm{"liao", "yanshan"};
  if (seat == kXia) return Realm{"xia", "xingqing"};
  return std::nullopt;
}

std::string_view era_key(MapPart::Tag tag) {
  switch (tag) {
    case MapPart::QingtangMarket: return "qingtangMarket";
    case MapPart::DaliFrontier: return "daliFrontier";
    case MapPart::XiaZhenrongVisit: return "xiaZhenrongVisit";
    case MapPart::UyghurTrade: return "uyghurTrade";
    case MapPart::KhotanTrade: return "khotanTrade";
    case MapPart::ResidentRoad: break;
  }
  return {};
}

// One resident road of the seat realm, oriented from the end reached first.
struct RoadReach {
  std::string from;
  std::string to;
  std::optional<std::string> reached;
};

Result<std::vector<RoadReach>> reach_roads(const era::Era& era, const Realm& realm) {
  SIM_TRY(const std::vector<polities::RealmRoad> roads, polities::resident::era_roads(era, realm.key));
  std::vector<std::string> reached{std::string(realm.capital)};
  auto is_reached = [&](const std::string& name) {
    return std::find(reached.begin(), reached.end(), name) != reached.end();
  };
  std::vector<RoadReach> out;
  for (const polities::RealmRoad& road : roads) {
    if (!road.resident) continue;
    const bool a = is_reached(road.from);
    const bool b = is_reached(road.to);
    if (a && !b) {
      out.push_back({road.from, road.to, road.to});
      reached.push_back(road.to);
    } else if (b && !a) {
      out.push_back({road.to, road.from, road.from});
      reached.push_back(road.from);
    } else if (a && b) {
      out.push_back({road.from, road.to, std::nullopt});
    } else {
      return err("the resident road {}\u2013{} joins no prefecture reached before it", road.from,
                 road.to);
    }
  }
  return out;
}

// An edge the map adds beside the realm's own roads: given days, distance-priced freight.
world::Route map_edge(const world::World& w, std::uint32_t li, std::int32_t days, ids::Mkt a,
                      ids::Mkt b) {
  const auto& fr = w.settings.settings.freight;
  const double d = static_cast<double>(days);
  world::Route r;
  r.km = static_cast<double>(li) * fr.li_km;
  r.days = d;
  r.laden_days = {d, d};
  r.light_days = {d, d};
  const double freight = r.km / (fr.li_km * 100.0) * fr.road;
  r.freight = {freight, freight};
  r.hazard = 1.0;
  r.a = a;
  r.b = b;
  r.voyage = 0;
  r.mountain = false;
  r.mode = world::Mode::road;
  r.down = 0;
  r.mask = 10;
  return r;
}

// Takes the county roads off the end of the route list, as laying them again would.
void clear_county_roads(world::World& w) {
  counties::CountyWorld& cw = w.counties;
  if (cw.roads_from >= cw.roads_to) return;
  if (cw.roads_from <= w.routes.size()) w.routes.resize(cw.roads_from);
  std::fill(cw.road_edges.begin(), cw.road_edges.end(), std::nullopt);
  w.paths.county_links.clear();
  cw.roads_from = cw.roads_to = w.routes.size();
}

struct VisitTerms {
  static constexpr std::string_view kJsonName = "VisitTerms";
  std::uint32_t li = 0;
  std::int32_t days = 0;
  template <class F>
  void fields(F& f) {
    f("li", li);
    f("days", days);
  }
};

Status add_visit_edge(world::World& w) {
  const auto ends = border::visit::xia_endpoints(w);
  if (!ends) return {};
  const boost::json::value* v = w.era.if_contains("xiaZhenrongVisit");
  if (!v || v->is_null()) return {};
  auto terms = json::from_value<VisitTerms>(*v);
  if (!terms) return era::Era::part_error("xiaZhenrongVisit", terms.error());
  if (terms->li == 0 || terms->days < 1) return err("invalid Lingzhou to Zhenrong journey terms");
  w.routes.push_back(map_edge(w, terms->li, terms->days, ends->first, ends->second));
  return {};
}

Status add_resident_edge(world::World& w, const Realm& realm, const std::vector<RoadReach>& reach,
                         std::uint32_t i) {
  if (i >= reach.size()) return err("no such resident road");
  const RoadReach& r = reach[i];
  const auto from = polities::resident::market(w, realm.key, r.from);
  const auto to = polities::resident::market(w, realm.key, r.to);
  if (!from || !to) return err("no market for the {}\u2013{} road", r.from, r.to);
  SIM_TRY(const std::vector<polities::RealmRoad> roads, polities::resident::world_roads(w, realm.key));
  auto joins = [&](const polities::RealmRoad& road) {
    auto named = [&](const std::string& n) { return n == r.from || n == r.to; };
    return road.resident && named(road.from) && named(road.to);
  };
  auto road = std::find_if(roads.begin(), roads.end(), joins);
  if (road == roads.end()) return err("no resident road between {} and {}", r.from, r.to);
  std::optional<std::int32_t> days = road->convoy_days;
  if (!days && road->trade) days = road->trade->days;
  if (!days) return err("no travel time for the {}\u2013{} road", r.from, r.to);
  w.routes.push_back(map_edge(w, road->li, *days, *from, *to));
  return {};
}

}  // namespace

std::vector<MapPart> parts(const era::Era& era, SeatRealm seat) {
  const std::optional<Realm> realm = realm_of(seat);
  std::uint32_t n = 0;
  if (realm) {
    // A failed read counts no roads here; the map builder reads them again and reports it.
    if (auto roads = polities::resident::era_roads(era, realm->key)) {
      n = static_cast<std::uint32_t>(
          std::count_if(roads->begin(), roads->end(), [](const auto& r) { return r.resident; }));
    }
  }
  std::vector<MapPart> c;
  auto named = [&](MapPart::Tag t) { c.push_back({t, 0}); };
  auto first_road = [&] {
    if (n >= 1) c.push_back({MapPart::ResidentRoad, 0});
  };
  if (seat == kLiao) {
    named(MapPart::QingtangMarket);
    first_road();
    named(MapPart::DaliFrontier);
  } else if (seat == kXia) {
    first_road();
    named(MapPart::QingtangMarket);
    named(MapPart::DaliFrontier);
    named(MapPart::XiaZhenrongVisit);
  } else {
    named(MapPart::QingtangMarket);
    named(MapPart::DaliFrontier);
  }
  named(MapPart::UyghurTrade);
  named(MapPart::KhotanTrade);
  for (std::uint32_t i = 1; i < n; ++i) c.push_back({MapPart::ResidentRoad, i});

  std::vector<MapPart> kept;
  for (const MapPart& p : c) {
    if (p.tag == MapPart::ResidentRoad || era.era.contains(era_key(p.tag))) kept.push_back(p);
  }
  return kept;
}

Result<world::World> world(const era::Era& era, SeatRealm seat, const std::vector<MapPart>& parts,
                           std::optional<settings::Settings> settings) {
  const std::optional<Realm> realm = realm_of(seat);
  std::vector<RoadReach> reach;
  if (realm) {
    SIM_TRY(reach, reach_roads(era, *realm));
  }

  era::Era copy = era;
  if (realm && !polities::resident::era_market(copy, realm->key, realm->capital)) {
    SIM_CHECK(polities::resident::append_market(copy, realm->key, realm->capital));
  }

  std::optional<polities::qingtang::Config> qingtang;
  for (const MapPart& p : parts) {
    switch (p.tag) {
      case MapPart::QingtangMarket: {
        SIM_TRY(qingtang, polities::qingtang::enter_market(copy));
        break;
      }
      case MapPart::DaliFrontier:
      case MapPart::UyghurTrade:
      case MapPart::KhotanTrade: {
        const boost::json::value* v = copy.find(era_key(p.tag));
        if (v && !v->is_null()) copy.foreign.push_back(*v);
        break;
      }
      case MapPart::XiaZhenrongVisit: break;
      case MapPart::ResidentRoad: {
        if (realm && p.index < reach.size() && reach[p.index].reached) {
          SIM_CHECK(polities::resident::append_market(copy, realm->key, *reach[p.index].reached));
        }
        break;
      }
    }
  }

  Result<world::World> built = settings ? world::World::build_with(copy, std::move(*settings))
                                        : world::World::build(copy);
  if (!built) return std::move(built).fail();
  world::World& w = *built;
  clear_county_roads(w);

  for (const MapPart& p : parts) {
    switch (p.tag) {
      case MapPart::QingtangMarket:
        if (qingtang) SIM_CHECK(polities::qingtang::append_road(w, *qingtang));
        break;
      case MapPart::XiaZhenrongVisit: SIM_CHECK(add_visit_edge(w)); break;
      case MapPart::ResidentRoad:
        if (!realm) return err("no such resident road");
        SIM_CHECK(add_resident_edge(w, *realm, reach, p.index));
        break;
      case MapPart::DaliFrontier:
      case MapPart::UyghurTrade:
      case MapPart::KhotanTrade: break;
    }
  }

  counties::lay_roads(w);
  return built;
}

}  // namespace sim::boundary::map
