#pragma once
// Moving the trips on the road.
#include <cstdint>
#include <span>
#include <vector>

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
namespace sim::ledger {
enum class Kind : std::uint8_t;
}

namespace sim::movement {

// The part of a day one road hour covers.
inline constexpr double kRoadHour = 1.0 / 6.0;

// Moves a trip on by one road hour, passing onto the next legs with what is left of the
// hour; `at` follows the legs' ends. True when the trip reached its end in this hour: it
// is then no longer travelling (kind none) and `at` is its end. A trip that is not
// travelling does not move. Fails when the trip has run out of legs short of its end.
Result<bool> advance_reporting(const world::World& world, state::State& state, Trip& trip,
                               ids::Mkt& at);

// Sees every market payment of a non-zero amount, after it is made; `purse` is the holder
// that paid for `payer` in the market's money area (the payer itself when it has no purse
// there). Remittance fees are not charged yet, so nothing is sent and the payment stands.
Status remit_on_pay(const world::World& world, state::State& state, derived::Derived& derived,
                    ids::Mkt m, ids::Holder payer, ids::Holder purse, ids::Holder payee,
                    std::int64_t paid, ledger::Kind kind);

// Gives up a trip on the way. The cargo heading to its end is not kept yet, so nothing
// is taken off.
Status abandon(state::State& state, const Trip& trip);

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
