#pragma once
// The tolls a traveller meets at the stations on its way, as a departure reckons and pays
// them. No toll station is kept yet: no station asks anything and nobody is held.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "core/result.hpp"
#include "ids.hpp"
#include "money_areas/exchange.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::people::toll {

// The payments a trip quote holds back for the tolls on the path.
std::vector<money_areas::exchange::Payment> reserve(const world::World& world,
                                                    const state::State& state, ids::Mkt start,
                                                    std::span<const ids::Edge> path,
                                                    double weight, double cargo_value,
                                                    std::span<const ids::Mkt> crossing_markets);

// The factor on the toll asked at a market; none where no toll is asked.
using TollFactor = std::function<std::optional<double>(ids::Mkt)>;

// Appends the payments the tolls on a trip need.
void trip_money(const world::World& world, const state::State& state, ids::Mkt start,
                std::span<const ids::Edge> path, std::span<const ids::Mkt> crossing_markets,
                double weight, double cargo_value,
                std::vector<money_areas::exchange::Payment>& payments, const TollFactor& factor);

// What the station clerks took at a departure and how long they held the traveller.
struct AtDeparture {
  std::int64_t paid = 0;
  double held_days = 0;
};
Result<AtDeparture> at_departure(const world::World& world, state::State& state,
                                 derived::Derived& derived, ids::Holder payer, ids::Mkt start,
                                 std::span<const ids::Edge> path,
                                 std::span<const ids::Mkt> crossing_markets);

}  // namespace sim::people::toll
