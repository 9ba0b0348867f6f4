#pragma once
// The border crossings, as the world holds them: a private road from a gate of the realm
// straight to a partner's own market, watched by the patrol of the power that holds it.
#include <string>

#include "core/result.hpp"
#include "ids.hpp"

namespace sim::world {
struct World;
}

namespace sim::border::access {

struct Crossing {
  ids::Mkt market;  // the partner's own market
  ids::Mkt gate;    // the realm's side
  // The chance that the patrol searches a party coming over, and the share of each good
  // a search takes into the customs store of the power holding the crossing.
  double chance = 0;
  double share = 0;
  std::string power;  // the power that holds the crossing now
  bool operator==(const Crossing&) const = default;
};

// Appends a crossing, and a route for it, for every place abroad whose era data
// configures a border access.
Status build(world::World& world);

}  // namespace sim::border::access
