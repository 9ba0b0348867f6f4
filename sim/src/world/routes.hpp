#pragma once
// The realm's transport network: routes between markets, how each is travelled, and
// the per-market link lists that the path searches walk.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.hpp"
#include "ids.hpp"

namespace sim::era {
struct RouteRow;
}
namespace sim::json {
class In;
}
namespace sim::settings::engine {
struct Core;
}

namespace sim::world {

// How a route is travelled.
struct Mode {
  enum Kind : std::uint8_t { road = 0, river = 1, canal = 2, sea = 3 };
  Kind kind = road;

  constexpr Mode() = default;
  constexpr Mode(Kind k) : kind(k) {}
  constexpr bool operator==(const Mode&) const = default;

  // Exactly "road", "river", "canal" or "sea"; anything else is no mode.
  static std::optional<Mode> parse(std::string_view name);
  std::string_view name() const;
  // The name as a string, or an object whose only member is the name, holding null.
  static Status read_json(json::In& in, Mode& out);
};

// The transport bits of a route's mask.
inline constexpr std::uint8_t kBoat = 1;
inline constexpr std::uint8_t kCart = 2;
inline constexpr std::uint8_t kShip = 4;
inline constexpr std::uint8_t kPack = 8;

// One route (edge) between two markets; its position in the world's list is its Edge.
// Two-element arrays hold the a→b value first, then b→a.
struct Route {
  std::optional<std::string> water;
  double km = 0;
  double days = 0;  // mean laden days of the two directions
  std::array<double, 2> laden_days{};
  std::array<double, 2> light_days{};
  std::array<double, 2> freight{};  // per jin
  double hazard = 1.0;
  ids::Mkt a;
  ids::Mkt b;
  std::uint8_t voyage = 0;  // 1 on the voyage routes to places abroad
  bool mountain = false;
  Mode mode;
  std::int8_t down = 0;  // +1: b lies downstream; -1: a does; 0: neither
  std::uint8_t mask = 0;

  // The end a traveller leaving `from` arrives at: a when leaving from b, else b.
  ids::Mkt other_end(ids::Mkt from) const { return from == b ? a : b; }
  // 1 when leaving from b (the b→a lane), else 0.
  std::size_t lane_from(ids::Mkt from) const { return from == b ? 1 : 0; }
};

// One link of a market: a route that touches it and the market at its other end.
struct Adj {
  std::uint32_t edge = 0;
  ids::Mkt to;
  bool operator==(const Adj&) const = default;
};

}  // namespace sim::world

namespace sim::world::build {

// Days and freight of one route in both directions ([0] a→b, [1] b→a).
struct EdgeTerms {
  std::array<double, 2> laden{};
  std::array<double, 2> light{};
  std::array<double, 2> freight{};
};

// The OR of the bits of the transports whose modes list `name` exactly; 0 when none.
std::uint8_t route_mask(const settings::engine::Core& core, std::string_view name);

// `down`: +1 when b lies downstream, -1 when a does, 0 for neither.
EdgeTerms edge_terms(const settings::engine::Core& core, Mode mode, bool mountain,
                     std::optional<double> days, std::optional<double> locks,
                     const std::optional<std::string>& water, double km, std::int8_t down);

// The era's routes and the ports they make.
struct RouteTable {
  std::vector<Route> routes;
  std::vector<bool> sea_ports;  // one per market: an end of some sea route
};

// The era's route rows in row order, checked and priced; the first bad row fails the
// build with its message. `market_index` maps every market id of the market table
// (provinces and places abroad) to its market; `market_count` is their number.
Result<RouteTable> routes(const settings::engine::Core& core, std::span<const era::RouteRow> rows,
                          const std::map<std::string, ids::Mkt>& market_index,
                          std::size_t market_count);

// The links of every market, two per route (at a, then at b), grouped by market in
// route order. `starts` has market_count + 1 entries; market m's links are
// links[starts[m] .. starts[m + 1]]. Fails with "too many routes".
struct Links {
  std::vector<std::uint32_t> starts;
  std::vector<Adj> links;
};
Result<Links> route_links(std::span<const Route> routes, std::size_t market_count);

}  // namespace sim::world::build
