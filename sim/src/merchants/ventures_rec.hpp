#pragma once
// The ventures' own rows beside the merchants' venture slot table. Only what the road
// reads and writes is kept yet.
#include <cstdint>
#include <optional>
#include <vector>

#include "ids.hpp"
#include "movement_rec.hpp"
#include "save/codec.hpp"

namespace sim::merchants {

// A line of a venture's cargo.
struct Line {
  ids::Good good;
  ids::Qty qty = 0;
  std::int64_t cost = 0;  // what the goods cost, wen
  SIM_FIELDS(good, qty, cost)
  bool operator==(const Line&) const = default;
};

// The detail of a setting-out the venture has planned.
struct SettingOut {
  std::uint32_t c = 0;
  std::uint32_t b = 0;
  std::uint16_t a = 0;
  SIM_FIELDS(c, b, a)
  bool operator==(const SettingOut&) const = default;
};

// One venture.
struct Venture {
  bool active = false;
  ids::Id owner;                           // the merchant whose venture it is
  std::uint32_t number = 0;                // the key of its voyage and its ship
  ids::Mkt place;                          // where it is now
  std::optional<movement::Trip> trip;      // none while it stands at a place
  std::uint8_t held = 0;                   // why its trip is held; 0 when it is not
  std::optional<std::int32_t> wait_until;  // the clock value before which it waits
  std::vector<Line> cargo;
  std::int64_t cash = 0;                   // coin carried, wen
  ids::Holder purse;
  std::uint8_t planner = 255;              // 0 to 8 one of its merchant's planners; else the whole
  std::uint8_t carriage = 0;               // of the trip by which it last arrived
  std::uint8_t arrival = 0;                // how it last arrived: 2 by a leg open to ships, else 4
  std::int64_t storm_losses = 0;           // wen thrown over in storms
  std::uint32_t sea_losses = 0;            // crossings wrecked
  std::uint32_t legs_run = 0;              // legs since it last set out
  std::optional<SettingOut> setting_out;   // planned, not yet begun
  std::int32_t next_day = 0;               // of its next settlement
  std::int32_t host = -1;                  // the host it lodges with; -1 none
  std::int32_t idle_since = -1;            // the day since which it waits undecided; -1 none
  SIM_FIELDS(active, owner, number, place, trip, held, wait_until, cargo, cash, purse, planner, carriage,
             arrival, storm_losses, sea_losses, legs_run, setting_out, next_day, host, idle_since)
  bool operator==(const Venture&) const = default;
};

struct VentureRows {
  std::vector<Venture> rows;  // per venture slot
  SIM_FIELDS(rows)
  bool operator==(const VentureRows&) const = default;
};

}  // namespace sim::merchants
