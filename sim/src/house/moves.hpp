#pragma once
// Move orders of a house's convoys and the three ways a convoy departs: prepared (it pays,
// hires guards and records the trip), with goods hidden from the officials or under an
// official household's name, and in its own boats.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "core/result.hpp"
#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}
namespace sim::orders {
struct Kind;
struct Order;
struct Outcome;
}  // namespace sim::orders
namespace sim::house {
struct Convoy;
}

namespace sim::house::orders {

// What a move order asks beyond its convoy and destination.
struct MoveAsk {
  bool hidden = false;
  bool own_boats = false;
  std::uint16_t guards = 0;
  bool company = false;
};

// Carries out a move of the house's convoy of that id to `to`. `from_waiting`: the order is
// retried from the convoy's waiting list; `check_only`: every check is made and nothing is
// paid, queued or moved.
Result<sim::orders::Outcome> move_order(const world::World& world, state::State& state,
                                        derived::Derived& derived, ids::HouseIx house,
                                        const sim::orders::Order& order, std::uint32_t convoy,
                                        ids::Mkt to, const MoveAsk& ask, bool from_waiting,
                                        bool check_only);

// How the way of a departure is chosen: the ordinary way for the mask and load, or one
// given edge, checked against the history's routes or taken exactly.
struct WayAsk {
  enum Kind : std::uint8_t { ordinary = 0, one_edge_checked = 1, one_edge = 2 };
  Kind kind = ordinary;
  ids::Edge edge;
};

// Boats, carts, ships and pack animals; none when the convoy has no transport.
using TransportUnits = std::optional<std::array<double, 4>>;

// The convoy at that position departs for `to`. `paid_crossings`: that many
// commercial-tax crossings at the head of the way are already paid (-1 all of them);
// `plain`: the state's boats that carry merchants' goods are not used.
Result<sim::orders::Outcome> depart_prepared(const world::World& world, state::State& state,
                                             derived::Derived& derived, ids::HouseIx house,
                                             std::size_t convoy, ids::Mkt to, std::uint8_t mask,
                                             const TransportUnits& units, WayAsk way,
                                             std::int32_t paid_crossings, bool plain,
                                             std::uint16_t guards, bool company);
// The convoy departs with its goods hidden from the officials, or under an official
// household's name (`official`).
Result<sim::orders::Outcome> depart_hidden(const world::World& world, state::State& state,
                                           derived::Derived& derived, ids::HouseIx house,
                                           std::size_t convoy, ids::Mkt to, std::uint8_t mask,
                                           const TransportUnits& units, bool official,
                                           std::uint16_t guards, bool company);
// The convoy departs in its own boats on a way where the state's boats carry merchants'
// goods; the law judges the act.
Result<sim::orders::Outcome> depart_own_boats(const world::World& world, state::State& state,
                                              derived::Derived& derived, ids::HouseIx house,
                                              std::size_t convoy, ids::Mkt to, std::uint8_t mask,
                                              const TransportUnits& units, std::uint16_t guards,
                                              bool company);

// Once a convoy that sails into a storm has left, its waiting moves to the same place and
// today's storm waits are pointless: a prepared move with `sail_in_storm` removes them.
void clear_overridden_wait(state::State& state, ids::HouseIx house, std::size_t convoy,
                           const sim::orders::Kind& kind, bool sail_in_storm, ids::Mkt to);

// What messages call the maritime trade office.
std::string shibo_term(const world::World& world);

// The convoy's boats, carts, ships and pack animals; none when it has no transport.
TransportUnits transport_units(const Convoy& convoy);
// The factor on the convoy's freight: with its own transport or hired.
double freight_factor(const world::World& world, const Convoy& convoy);

}  // namespace sim::house::orders
