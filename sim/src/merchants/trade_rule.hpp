#pragma once
// An agent's trade rule at its home town, and what it may carry away from its home money
// area. Not built yet.
#include <cstdint>
#include <vector>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::merchants::trade {

struct Rule {
  std::vector<std::uint16_t> places;
  bool operator==(const Rule&) const = default;

  // The rule of an agent at its home town given its men's daily cost. Not built yet: a
  // rule with no places.
  static Rule at_town(const world::World& world, const state::State& state, ids::Mkt home,
                      double man_day);
};

// How much a merchant of `home` may carry away from its money area for `cash`. Not built
// yet: 0.
double away_room(const world::World& world, const state::State& state, ids::Mkt home,
                 double cash);

}  // namespace sim::merchants::trade
