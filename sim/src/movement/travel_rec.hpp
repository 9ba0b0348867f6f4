#pragma once
// The travel part of the world, built once from the era part "travel": the dangerous
// edges, the daoluo boats and the remittance share; beside them the ventures' risks on
// the road.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/result.hpp"
#include "ids.hpp"

namespace sim::world {
struct World;
}

namespace sim::movement {

// The chance of losing a party on one route.
struct Hazard {
  double risk = 0;
  bool hazardous = false;
  bool operator==(const Hazard&) const = default;
};

// An edge that is dangerous while the history day is before `until`.
struct HazardEdge {
  ids::Edge edge;
  std::int32_t until = 0;
  bool operator==(const HazardEdge&) const = default;
};

// A waterway the daoluo boats take up from a province market.
struct DaoluoEdge {
  ids::Edge edge;
  ids::Mkt market;
  bool operator==(const DaoluoEdge&) const = default;
};

// Within [from, until) goods other than grain leaving a listed market up its waterway may
// ride the tribute-grain boats: `share` of their weight pays `rate` per jin per 100 li
// instead of freight, and the trip waits `wait` days for the boats.
struct Daoluo {
  std::vector<DaoluoEdge> edges;
  double rate = 0;
  double wait = 0;
  double share = 0;
  std::int32_t from = 0;
  std::int32_t until = 0;
  bool operator==(const Daoluo&) const = default;
};

struct TravelWorld {
  std::vector<HazardEdge> hazard_edges;
  std::optional<Daoluo> daoluo;
  double remittance_share = 0;
  // The ventures' road risks: per route (a route beyond the list is safe), the least risk
  // of a route that is one of the hazard edges, and a factor on every risk.
  std::vector<Hazard> hazards;
  double danger_risk = 0;
  double hazard_factor = 1;
  bool operator==(const TravelWorld&) const = default;

  // From the era part "travel" of the world under construction, whose routes, markets
  // and calendar are already laid out; an absent or null part gives the empty world.
  static Result<TravelWorld> build(const world::World& world);

  // The route's hazard; a safe one for a route beyond the list.
  Hazard hazard(ids::Edge edge) const;
  // Whether the edge is one of the hazard edges on `day` (a history day).
  bool dangerous(ids::Edge edge, std::int32_t day) const;
  // The route's risk raised to the danger risk while it is dangerous on `day`, then scaled
  // by the hazard factor.
  double risk_on(ids::Edge edge, std::int32_t day) const;
};

}  // namespace sim::movement
