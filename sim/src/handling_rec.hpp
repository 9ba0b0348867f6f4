#pragma once
// The handling book: goods above a small weight wait at their convoy or warehouse while
// porters carry them, one queue of lots per house and place, one per trading party.
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "ids.hpp"
#include "handling/mode_rec.hpp"
#include "orders_rec.hpp"
#include "save/codec.hpp"

namespace sim::handling {

// A clock value is day × 12 + double-hour; this one is never reached.
inline constexpr std::int32_t kNever = std::numeric_limits<std::int32_t>::max();
// A load of this many jin or less is handled at once.
inline constexpr double kFreeJin = 185.0;
// What one carrier handles in one working double-hour at labour share 1.
inline constexpr double kCarrierJin = 5167.0;

struct Convoy {
  std::uint32_t id = 0;
  SIM_FIELDS(id)
  auto operator<=>(const Convoy&) const = default;
};
struct Warehouse {
  ids::Mkt market;
  SIM_FIELDS(market)
  auto operator<=>(const Warehouse&) const = default;
};
// Every convoy place sorts before every warehouse place.
using Place = std::variant<Convoy, Warehouse>;

struct Goods {
  ids::Good good;
  ids::Qty qty = 0;
  std::int64_t cost = 0;  // wen paid for these goods
  SIM_FIELDS(good, qty, cost)
  bool operator==(const Goods&) const = default;
};

struct Pace {
  std::uint32_t carriers = 1;
  double share = 1.0;  // the market's labour share when the lot was planned
  SIM_FIELDS(carriers, share)
  bool operator==(const Pace&) const = default;
};

// A measured delivery: the amount goes to the delivery record when the lot ends.
struct Delivery {
  std::uint32_t record = 0;
  std::int64_t amount = 0;
  SIM_FIELDS(record, amount)
  bool operator==(const Delivery&) const = default;
};

// One lot of a house.
struct Work {
  std::uint64_t id = 0;
  std::int32_t ready = kNever;
  double weight = 0;
  double left = 0;
  Pace pace;
  bool started = false;  // once set, `ready` and `pace` are no longer re-planned
  std::vector<Goods> goods;
  std::optional<std::pair<ids::Good, ids::Qty>> outgoing;
  std::optional<Delivery> delivery;
  SIM_FIELDS(id, ready, weight, left, pace, started, goods, outgoing, delivery)
  bool operator==(const Work&) const = default;
};

struct Venture {
  ids::Id id;
  SIM_FIELDS(id)
  auto operator<=>(const Venture&) const = default;
};
struct BorderTrader {
  std::uint64_t index = 0;
  SIM_FIELDS(index)
  auto operator<=>(const BorderTrader&) const = default;
};
struct SeaTrader {
  std::uint64_t index = 0;
  SIM_FIELDS(index)
  auto operator<=>(const SeaTrader&) const = default;
};
// A non-player party whose handling moves its own departure.
struct Party {
  std::variant<Venture, BorderTrader, SeaTrader> v;
  SIM_FIELDS(v)
  auto operator<=>(const Party&) const = default;
  bool operator==(const Party&) const = default;
};

struct TraderLot {
  ids::Mkt market;
  double weight = 0;
  std::uint32_t carriers = 1;
  SIM_FIELDS(market, weight, carriers)
  bool operator==(const TraderLot&) const = default;
};

struct TraderScale {
  std::optional<std::pair<std::int32_t, Pace>> current;  // (ready, pace) of the lot under way
  std::vector<TraderLot> queue;                          // oldest first
  SIM_FIELDS(current, queue)
  bool operator==(const TraderScale&) const = default;
};

// Lots that started with more than one carrier and more than the free weight.
struct Started {
  std::uint64_t count = 0;
  double weight = 0;
  SIM_FIELDS(count, weight)
  bool operator==(const Started&) const = default;
};

using Key = std::pair<ids::HouseIx, Place>;
using Scale = std::vector<Work>;  // oldest first, never empty while in the book

struct Handling {
  std::vector<std::pair<ids::HouseIx, orders::Order>> waiting;
  std::map<Key, Scale> scales;
  std::map<Key, Mode> modes;
  // Per venture: sequential handling at its first end, at its second (bit 0 of each).
  std::map<ids::Id, std::array<std::uint8_t, 2>> ventures;
  Started houses_started;
  Started ventures_started;
  Started border_started;
  Started sea_started;
  std::map<Party, TraderScale> traders;
  std::uint64_t next_lot = 0;  // the number of the last house lot booked
  SIM_FIELDS(waiting, scales, modes, ventures, houses_started, ventures_started,
             border_started, sea_started, traders, next_lot)
  bool operator==(const Handling&) const = default;

  // A save with an empty scale is refused.
  std::optional<std::string> check() const;

  // ---- queries ----
  // The `ready` of the place's last lot; none without a scale.
  std::optional<std::int32_t> ready_at(ids::HouseIx house, const Place& place) const;
  // The place's lots in order; empty when none.
  const Scale& incoming_at(ids::HouseIx house, const Place& place) const;
  // The quantity of a good coming in with all the place's lots.
  std::int64_t arriving(ids::HouseIx house, const Place& place, ids::Good good) const;
  // The amounts of all lots tied to the delivery record.
  std::int64_t awaiting_delivery(std::uint32_t record) const;
  // The goods leaving with the place's front lot.
  std::optional<std::pair<ids::Good, ids::Qty>> unloading(ids::HouseIx house,
                                                          const Place& place) const;

  // ---- settings ----
  // Set: the place is handled one carrier at a time; clear: with all its carriers.
  void set_mode(ids::HouseIx house, const Place& place, bool sequential);
  // The venture's sequential flags, the first end in the low byte; 0 removes them.
  void plan_venture(ids::Id venture, std::uint16_t flags);
};

}  // namespace sim::handling
