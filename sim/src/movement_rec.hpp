#pragma once
// What is under way on the roads: the trip of one traveller, and the state's record of
// the goods heading to each place, the goods that entered each edge and the stored
// routes that trips share.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "core/result.hpp"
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

// A line of cargo as the road sees it: the good and how much of it, in millionths.
struct Load {
  ids::Good good;
  ids::Qty qty = 0;
  bool operator==(const Load&) const = default;
};

// The trip's edges are the world's fastest path for this mask and load, recomputed
// whenever they are needed.
struct Fastest {
  std::uint8_t mask = 0;
  bool laden = false;
  SIM_FIELDS(mask, laden)
  bool operator==(const Fastest&) const = default;
};

// The trip's edges are held in the movement record's route list at `index`.
struct Stored {
  std::uint32_t index = 0;
  SIM_FIELDS(index)
  bool operator==(const Stored&) const = default;
};

using Route = std::variant<Fastest, Stored>;

// One journey of one traveller. The owner keeps the traveller's present place beside it:
// the current edge starts at `from` while `leg` is 0, else at that place.
struct Trip {
  ids::Mkt from;
  ids::Mkt to;
  Route route;
  std::uint16_t leg = 0;  // index of the current edge in the trip's edges
  ids::Edge edge;         // the current edge
  double days_left = 0;   // on the current edge
  double leg_days = 0;    // what the current edge was reckoned to take when it began
  std::int32_t departed = 0;
  std::int32_t leg_began = 0;
  std::uint8_t tick = 0;  // road hours on the road, modulo 6
  SIM_FIELDS(from, to, route, leg, edge, days_left, leg_days, departed, leg_began, tick)
  bool operator==(const Trip&) const = default;

  // The trip's whole list of edges.
  std::vector<ids::Edge> edges(const world::World& world, const Movement& movement) const;
  // Whether the trip gets to its end within `days`, from its present place `at`.
  bool reaches_within(const world::World& world, const state::State& state, ids::Mkt at,
                      double days) const;
  // Whether the trip's remaining way from `at` still leads to its end on the world's
  // routes; a loaded save's trips are checked with it.
  bool reaches_its_end(const world::World& world, const Movement& movement, ids::Mkt at) const;
  // 0 while more than one road hour is left on the current edge; otherwise the carriage
  // of the whole trip: 1 all by land, 2 all by water, 3 both, 0 for no edges.
  std::uint8_t arrival_carriage(const world::World& world, const state::State& state) const;
};

// A list of edges that trips share; `users` counts them, and an entry with no users
// is free for the next list.
struct StoredRoute {
  std::vector<std::uint32_t> edges;
  std::uint32_t users = 0;
  SIM_FIELDS(edges, users)
  bool operator==(const StoredRoute&) const = default;
};

struct Movement {
  std::vector<double> flows;             // units that entered each edge: edge × goods + good
  std::vector<ids::Qty> heading;         // under way to each place: place × goods + good
  std::vector<std::uint32_t> heading_changes;  // per place, bumped on every change of its row
  std::vector<StoredRoute> routes;
  std::vector<std::uint32_t> free_routes;  // entries with no users, reused last first
  SIM_FIELDS(flows, heading, heading_changes, routes, free_routes)
  bool operator==(const Movement&) const = default;

  // The heading rows are whole rows, and every free entry is an entry without users that
  // is listed once.
  std::optional<std::string> check() const;

  // A new game's record: zeroed tables sized by the world, no stored routes.
  static Movement make(const world::World& world);

  // The index of a stored route holding `edges`, shared with the trips already on it.
  std::uint32_t list(std::span<const ids::Edge> edges);
  // One user fewer on a stored route; the last one frees its entry.
  void release(std::uint32_t index);
  void heading_to(ids::Mkt place, std::span<const Load> cargo);
  // Takes the cargo off the place's row; fails, changing nothing, when the row holds
  // less of a good than a line.
  Status not_heading(ids::Mkt place, std::span<const Load> cargo);
  void add_flow(ids::Edge edge, std::span<const Load> cargo);

  // The number of goods the tables are laid out with.
  std::size_t goods() const {
    return heading_changes.empty() ? 0 : heading.size() / heading_changes.size();
  }
};

}  // namespace sim::movement
