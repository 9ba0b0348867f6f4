// The travel part of the world, read from the era part "travel".
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "era/part.hpp"
#include "history.hpp"
#include "history/edges.hpp"
#include "movement/remittance.hpp"
#include "movement/travel_rec.hpp"
#include "world.hpp"

namespace sim::movement {

namespace {

struct HazardCfg {
  static constexpr std::string_view kJsonName = "HazardCfg";
  std::vector<history::PlacePair> pairs;
  std::string until;
  template <class F>
  void fields(F& f) {
    f("pairs", pairs);
    f("until", until);
  }
};

struct DaoluoCfg {
  static constexpr std::string_view kJsonName = "DaoluoCfg";
  std::string from;
  std::string until;
  std::vector<std::string> up;
  double rate = 0;
  double wait = 0;
  double share = 0;
  template <class F>
  void fields(F& f) {
    f("from", from);
    f("until", until);
    f("up", up);
    f("rate", rate);
    f("wait", wait);
    f("share", share);
  }
};

struct RemitCfg {
  static constexpr std::string_view kJsonName = "RemitCfg";
  double share = 0;
  template <class F>
  void fields(F& f) {
    f("share", share);
  }
};

struct TravelCfg {
  static constexpr std::string_view kJsonName = "TravelCfg";
  std::vector<HazardCfg> hazards;
  std::optional<DaoluoCfg> daoluo;
  std::optional<RemitCfg> remittance;
  template <class F>
  void fields(F& f) {
    f.def("hazards", hazards);
    f("daoluo", daoluo);
    f("remittance", remittance);
  }
};

}  // namespace

Result<TravelWorld> TravelWorld::build(const world::World& world) {
  TravelWorld out;
  const boost::json::value* part = world.era.if_contains("travel");
  if (!part || part->is_null()) return out;
  TravelCfg cfg;
  json::ValueIn in(*part);
  if (Status st = json::read(in, cfg); !st) return err("the era's {}: {}", "travel", st.error().message);

  for (const HazardCfg& h : cfg.hazards) {
    SIM_TRY(const std::int32_t until, history::era_day(world, h.until));
    SIM_TRY(const std::vector<ids::Edge> edges, history::edges_of(world, h.pairs));
    for (ids::Edge e : edges) out.hazard_edges.push_back(HazardEdge{e, until});
  }

  if (cfg.daoluo) {
    const DaoluoCfg& d = *cfg.daoluo;
    Daoluo daoluo;
    for (std::size_t i = 0; i + 1 < d.up.size(); ++i) {
      const std::string& p = d.up[i];
      const std::string& q = d.up[i + 1];
      const std::array<history::PlacePair, 1> pair{history::PlacePair{p, q}};
      SIM_TRY(const std::vector<ids::Edge> edges, history::edges_of(world, pair));
      std::optional<ids::Edge> waterway;
      for (ids::Edge e : edges) {
        const world::Mode::Kind k = world.routes[e.i()].mode.kind;
        if (k == world::Mode::river || k == world::Mode::canal) {
          waterway = e;
          break;
        }
      }
      if (!waterway) return err("travel.daoluo: no waterway {}–{}", p, q);
      const auto market = world.market_index.find(p);
      if (market == world.market_index.end() || market->second.i() >= world.province_count)
        return err("travel.daoluo: no province {}", p);
      daoluo.edges.push_back(DaoluoEdge{*waterway, market->second});
    }
    SIM_TRY(daoluo.from, history::era_day(world, d.from));
    SIM_TRY(daoluo.until, history::era_day(world, d.until));
    daoluo.rate = d.rate;
    daoluo.wait = d.wait;
    daoluo.share = d.share;
    out.daoluo = std::move(daoluo);
  }

  out.remittance_share = cfg.remittance ? cfg.remittance->share : 0.0;
  return out;
}

Hazard TravelWorld::hazard(ids::Edge edge) const {
  return edge.i() < hazards.size() ? hazards[edge.i()] : Hazard{};
}

bool TravelWorld::dangerous(ids::Edge edge, std::int32_t day) const {
  for (const HazardEdge& h : hazard_edges)
    if (h.edge == edge && day < h.until) return true;
  return false;
}

double TravelWorld::risk_on(ids::Edge edge, std::int32_t day) const {
  double risk = hazard(edge).risk;
  if (dangerous(edge, day) && !(risk >= danger_risk)) risk = danger_risk;
  return risk * hazard_factor;
}

double remittance_share(const world::World& world) { return world.travel.remittance_share; }

}  // namespace sim::movement
