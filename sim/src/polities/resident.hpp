#pragma once
// The resident districts of the foreign polities and the roads that visit them. The
// districts are not kept yet: no market lies in one and no road leads to one.
#include <optional>
#include <string>
#include <vector>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::polities::resident {

// A resident district: the polity it belongs to and its own name.
struct District {
  std::string polity;
  std::string name;
  bool operator==(const District&) const = default;
};

// The resident district of an outside market, or none.
std::optional<District> district(const world::World& world, ids::Mkt market);

// The markets of the resident districts ruled now. No district is kept yet: none.
std::vector<ids::Mkt> local_towns(const world::World& world, const state::State& state);

// Whether the market is a resident place visited by the resident roads.
bool visited(const world::World& world, ids::Mkt market);

// A resident road between two places.
struct Road {
  // Whether the road is open to the house between the two markets.
  bool open(const world::World& world, const state::State& state, ids::HouseIx house,
            ids::Mkt from, ids::Mkt to) const;
};
std::optional<Road> road(const world::World& world, ids::Mkt from, ids::Mkt to);

// The holder row of the local purse of the house's seat district, when that district is
// ruled now. No district is kept yet: none.
std::optional<ids::Holder> local_towns(const world::World& world, const state::State& state,
                                       ids::HouseIx house);

// The dowry of a marriage into a household of the southern capital, wen. Not kept yet: 0.
double marriage_dowry(const world::World& world);

// The foreign polity and resident place that list the market, the first in key order
// among the open places. No resident place is kept yet: none.
struct Listing {
  std::string polity;
  std::string place;
  bool operator==(const Listing&) const = default;
};
std::optional<Listing> listing(const world::World& world, ids::Mkt market);

}  // namespace sim::polities::resident
