#pragma once
// Moving the trips on the road.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <boost/json/fwd.hpp>

#include "core/result.hpp"
#include "ids.hpp"
#include "movement_rec.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}
namespace sim::run::venture_itinerary {
struct Venture;
}
namespace sim::ledger {
enum class Kind : std::uint8_t;
}

namespace sim::movement {

// The part of a day one road hour covers.
inline constexpr double kRoadHour = 1.0 / 6.0;

// Who tells the talk what a traveller knows: its kind and index, passed on unchanged.
struct Teller {
  std::uint16_t kind = 0;
  std::uint16_t index = 0;
};

// Where a run trace keeps a traveller's itinerary: the clock of the step and of arrival
// (double-hours), and the carriage byte (0 laden, 1 empty, 2 none kept).
struct Itinerary {
  run::venture_itinerary::Venture* venture = nullptr;
  double time = 0;
  double arrival = 0;
  std::uint8_t carriage = 2;
};

// Moves a trip on by one road hour, passing onto the next edges with what is left of the
// hour; `at`, the traveller's present place, follows the edges' ends. True when the trip
// reached its end in this hour: it is then absent and `at` is its end. An absent trip
// does not move. Fails when the trip's way is lost, or when its end's heading row holds
// less than the cargo (the trip is then already absent).
Result<bool> advance_reporting(const world::World& world, state::State& state,
                               std::optional<Trip>& trip, ids::Mkt& at,
                               std::span<const Load> cargo, Teller teller,
                               Itinerary* itinerary);

// Sees every market payment of a non-zero amount, after it is made; `purse` is the holder
// that paid for `payer` in the market's money area (the payer itself when it has no purse
// there). Remittance fees are not charged yet, so nothing is sent and the payment stands.
Status remit_on_pay(const world::World& world, state::State& state, derived::Derived& derived,
                    ids::Mkt m, ids::Holder payer, ids::Holder purse, ids::Holder payee,
                    std::int64_t paid, ledger::Kind kind);

// Gives up a trip on the way: its cargo no longer heads to its end and its stored route
// is released. Fails, changing nothing, when the end's heading row holds less than the
// cargo. The owner then drops the trip.
Status abandon(state::State& state, const Trip& trip, std::span<const Load> cargo);

// The trip's route as JSON: edges, leg, daysLeft, from, to, departed, legDays.
boost::json::value trip_to_ts(const world::World& world, const Movement& movement,
                              const Trip& trip);

// The weight in jin of the cargo held by `lines` (each with `good` and `qty` in
// millionths), whatever the sign of each line.
template <class Lines>
double cargo_jin(const world::World& world, const Lines& lines);

double good_jin(const world::World& world, ids::Good good);

// The good and quantity of each of `lines`.
template <class Lines>
std::vector<Load> loads(const Lines& lines) {
  std::vector<Load> out;
  out.reserve(lines.size());
  for (const auto& line : lines) out.push_back(Load{line.good, line.qty});
  return out;
}

template <class Lines>
double cargo_jin(const world::World& world, const Lines& lines) {
  double jin = 0;
  for (const auto& line : lines)
    jin += static_cast<double>(line.qty) / static_cast<double>(ids::kUnit) * good_jin(world, line.good);
  return jin;
}

}  // namespace sim::movement
