#pragma once
// What is under way on the roads. The trip keeps its way as a list of legs with the days
// each takes, so that it can move before the path tables and the travel reckoning are
// wired to it; the flows heading to each market and the stored routes are not kept yet.
#include <cstdint>
#include <vector>

#include "ids.hpp"
#include "save/codec.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::movement {

struct Movement;

// How a traveller is on its way: not at all, overland, or across the sea.
enum class Kind : std::uint8_t { none = 0, land = 1, sea = 2 };
constexpr std::uint32_t enum_count(Kind) { return 3; }

// A line of cargo as the road sees it: the good and how much of it, in millionths.
struct Load {
  ids::Good good;
  ids::Qty qty = 0;
  bool operator==(const Load&) const = default;
};

// One edge of a trip's way.
struct Leg {
  ids::Edge edge;
  ids::Mkt to;      // the market at the leg's end
  double days = 0;  // what the leg takes when it begins
  SIM_FIELDS(edge, to, days)
  bool operator==(const Leg&) const = default;
};

// A journey from one market to another.
struct Trip {
  ids::Mkt from;
  ids::Mkt to;
  Kind kind = Kind::none;
  std::vector<Leg> legs;
  std::uint16_t leg = 0;   // the current leg
  double days_left = 0;    // on the current leg
  ids::Mkt at;             // the market the current leg set out from
  std::uint8_t hold = 0;   // why the trip is held; 0 when it is not
  SIM_FIELDS(from, to, kind, legs, leg, days_left, at, hold)
  bool operator==(const Trip&) const = default;

  Trip() = default;
  Trip(ids::Mkt start, ids::Mkt end) : from(start), to(end), at(start) {}

  // A trip setting out along `legs` (each ending at the next one's start) from `from`.
  static Trip along(Kind kind, ids::Mkt from, std::vector<Leg> legs);

  // Whether the end can still be reached on the world's present routes from `at`, the
  // traveller's present market.
  bool reaches_its_end(const world::World& world, const Movement& movement, ids::Mkt at) const;

  // 0 while more than one road hour is left on the current leg; otherwise the carriage
  // of the whole trip: 1 all by land, 2 all by water, 3 both, 0 for a trip without legs.
  std::uint8_t arrival_carriage(const world::World& world, const state::State& state) const;

  // The current leg; none when the trip has no legs left.
  const Leg* current() const { return leg < legs.size() ? &legs[leg] : nullptr; }
};

struct Movement {
  std::vector<double> flows;  // units that entered each route, per route × goods + good
  SIM_FIELDS(flows)
  bool operator==(const Movement&) const = default;

  // A new game's record: zeroed tables sized by the world.
  static Movement make(const world::World& world);
};

}  // namespace sim::movement
