#pragma once
// The first rounds of a new game: before the first tick, every merchant planner whose
// round is not begun gets one and, money allowing, its first trips; border traders at
// home set out on their first journeys.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "merchants/agents_rec.hpp"
#include "merchants/kinds.hpp"
#include "merchants/round.hpp"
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
namespace sim::border {
struct BorderWorld;
struct Border;
struct Trader;
}  // namespace sim::border

namespace sim {

// Runs once, on a new game's state before its first tick.
void first_rounds(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim

// The steps the first rounds are made of.
namespace sim::opening_rounds {

// Begins a round: sets its line and the day, and adds a stop for every favoured place
// that has none while the round has room (all months, flag 0).
void begin(merchants::round::Round& round, std::vector<std::uint16_t> line,
           const std::vector<std::uint16_t>& favoured, std::int32_t today);

// What an agent's planner may spend on first trips, wen. Negative coin counts as 0.
struct Means {
  std::int64_t coin = 0;
  double room = 0;              // placed-capital room, for a whole-agent planner
  double out_on_ventures = 0;
  std::array<double, 9> on_road{};  // by planner index
};
double budget(merchants::kinds::Planner planner, bool outside_pools, const Means& means,
              const std::array<double, 3>& law, const std::array<double, 3>& risk);

// What a trip costs the budget: 5% over its purchase outlays, rounded up, plus one wen.
double trip_cost(const search::Trip& trip);

// The operations the trip loop asks; the first rounds give it the merchants' own.
struct TripOps {
  std::function<double(double cash)> away_room;
  std::function<std::optional<search::Trip>(const merchants::round::Terms&,
                                            const merchants::round::Round&)>
      first_trip;
  std::function<merchants::round::Taken(const merchants::round::Round&, const search::Trip&)>
      taken;
};

// Searches first trips into the round while it has fewer than four stops and the budget
// reaches `min_venture`; each trip found is taken into the round and its destination
// added to the terms' places. Returns what the trips add to the round tallies.
merchants::Tallies search_trips(merchants::round::Terms& terms, merchants::round::Round& round,
                                double budget, double min_venture, const TripOps& ops);

// Ends a round's planning: its stops in reverse order, every stop's flag cleared.
void close(merchants::round::Round& round);

// Whether a border trader may set out on its first journey: it is at home with no round
// yet, its home is a border market of its own country, and that country's border is open.
bool may_set_out(const border::BorderWorld& world, const border::Border& border,
                 const border::Trader& trader);

}  // namespace sim::opening_rounds
