#pragma once
// What is under way on the roads. Only what the save's fitting reads is here yet; the
// movement module adds the rest in their places when it is built.
#include <vector>

#include "ids.hpp"
#include "save/codec.hpp"

namespace sim::world {
struct World;
}

namespace sim::movement {

struct Movement;

// A journey from one market to another.
struct Trip {
  ids::Mkt from;
  ids::Mkt to;
  SIM_FIELDS(from, to)
  bool operator==(const Trip&) const = default;

  // Whether the end can still be reached on the world's present routes from `at`, the
  // traveller's present market.
  bool reaches_its_end(const world::World& world, const Movement& movement, ids::Mkt at) const;
};

struct Movement {
  std::vector<double> flows;  // units that entered each route, per route × goods + good
  SIM_FIELDS(flows)
  bool operator==(const Movement&) const = default;

  // A new game's record: zeroed tables sized by the world.
  static Movement make(const world::World& world);
};

}  // namespace sim::movement
