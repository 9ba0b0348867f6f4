#pragma once
// The merchant planners' trade rounds: where a round is kept, how it is begun and what
// the first-trip search is asked with. The search and the round's drawn line and
// favoured places are not built yet.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "ids.hpp"
#include "merchants/agents_rec.hpp"
#include "merchants/kinds.hpp"
#include "merchants/round_rec.hpp"
#include "merchants/trade_rule.hpp"
#include "search/trip_rec.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::merchants::round {

// What a first-trip search is asked with.
struct Terms {
  double man_day = 0;  // the men's daily cost at home, wen
  trade::Rule rule;
  kinds::Kind kind;
  std::vector<std::uint16_t> places;     // the rule's places, the round's stops, trips found
  std::pair<double, double> cash{0, 0};  // the trip's cash and its ceiling
  double spending = 0;                   // the house kind's spending figure
  double away = 0;                       // what may leave the home money area
  bool operator==(const Terms&) const = default;
};

// The round of an agent's planner, by planner index; created empty when missing.
Round& round_mut(state::State& state, std::uint32_t slot, std::size_t planner);

// A planner's round line from its home market. Not built yet: an empty line.
std::vector<std::uint16_t> line_of_home(const world::World& world, const state::State& state,
                                        ids::Id agent, kinds::Planner planner, ids::Mkt home);

// A planner's favoured places. Not built yet: none.
std::vector<std::uint16_t> country_of_planner(const world::World& world,
                                              const state::State& state, ids::Id agent,
                                              kinds::Planner planner);

// The best first trip of a round from the home market. Not built yet: none.
std::optional<search::Trip> first_trip(const world::World& world, const state::State& state,
                                       derived::Derived& derived, search::Prep& prep,
                                       ids::Mkt home, const Terms& terms, const Round& round);

struct Taken {
  Round round;
  Tallies increments{};
};

// The round with the trip recorded in it, and what that adds to the round tallies. Not
// built yet: the round unchanged, nothing added.
Taken taken(const Round& round, const search::Trip& trip);

}  // namespace sim::merchants::round
