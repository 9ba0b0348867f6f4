#pragma once
// The travel part of the world: the hazards of the routes. The era's travel part is not
// read yet, so every route is safe until it is.
#include <cstdint>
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

// A danger on a route up to and including its last day.
struct Danger {
  ids::Edge edge;
  std::int32_t last_day = 0;
  bool operator==(const Danger&) const = default;
};

struct TravelWorld {
  std::vector<Hazard> hazards;  // per route; a route beyond the list is safe
  std::vector<Danger> dangers;
  double danger_risk = 0;    // the least risk of a route under a danger
  double hazard_factor = 1;  // scales every risk
  bool operator==(const TravelWorld&) const = default;

  static Result<TravelWorld> build(const world::World& world);

  // The route's hazard; a safe one for a route beyond the list.
  Hazard hazard(ids::Edge edge) const;
  // The route's risk raised by a danger whose last day is after `day`, then scaled by the
  // hazard factor.
  double risk_on(ids::Edge edge, std::int32_t day) const;
};

}  // namespace sim::movement
