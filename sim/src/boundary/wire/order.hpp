#pragma once
// The wire form of a house's order: the JSON object the interface and the journal read,
// keyed as the order parser reads the same kind. Also the small list encoders that put
// the game's chance rolls and order systems on the wire.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include <boost/json/fwd.hpp>

#include "ids.hpp"

namespace sim::world {
struct World;
struct GoodInfo;
}  // namespace sim::world
namespace sim::state {
struct State;
struct Roll;
}  // namespace sim::state
namespace sim::house {
struct House;
}
namespace sim::orders {
struct Order;
struct OfferSpec;
}  // namespace sim::orders

namespace sim::boundary::wire {

// The order as the house gave it: "type", the kind's members, then "source", "system"
// and "rule" as far as the order carries them. Top-level nulls are dropped, nested ones
// kept. Reads only; never fails.
boost::json::value order_json(const world::World& world, const state::State& state,
                              const sim::house::House& house, const sim::orders::Order& order);

// The house's place among the state's houses: the first whose tag is the house's own,
// else 0. Man ids are matched on it.
ids::HouseIx house_index(const state::State& state, const sim::house::House& house);

// The offer a letter carries: "kind", its members, then "term"; nulls dropped.
boost::json::object offer(const std::vector<world::GoodInfo>& goods, const sim::orders::OfferSpec& spec);

// The game's chance rolls: {"day", "number"} each, the number as a decimal string so
// that no digit is lost above 2^53.
boost::json::array rolls(const std::vector<state::Roll>& list);

// Order system ids as their names; an id that names no system is null.
boost::json::array systems_json(std::span<const std::uint8_t> systems);

// "trade", "workshops", ... by system id; empty past the last system.
std::string_view system_name(std::uint8_t system);

}  // namespace sim::boundary::wire
