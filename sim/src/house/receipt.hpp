#pragma once
// What an order moved in a house's holdings, and the receipt the player's house keeps of it.
// The caller measures the holdings before and after the order, asks `since` for the
// difference and hands it to `keep`.
#include <cstdint>
#include <utility>
#include <vector>

#include <boost/json/fwd.hpp>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::orders {
struct Order;
struct Outcome;
}  // namespace sim::orders

namespace sim::house::receipt {

// A house's holdings at one moment.
struct Holdings {
  std::vector<std::pair<ids::Area, std::int64_t>> purses;  // (area, wen), in purse order
  std::vector<ids::Qty> goods;  // by good of the world, wherever the goods lie
  std::int64_t cash = 0;        // the house's own row
  bool operator==(const Holdings&) const = default;

  // What changed from `earlier` to `later`: "cash", "purses" (by area number) and "goods"
  // (by good id, in units), each only when something in it changed; an empty object when
  // nothing did.
  static boost::json::object since(const Holdings& later, const world::World& world,
                                   const Holdings& earlier);
};

Holdings holdings(const world::World& world, const state::State& state, ids::HouseIx house);

// Logs the receipt of a carried-out order to the player's house when it moved something,
// and keeps at most 100 receipts in the log. Refusals, other houses, and orders of the
// house's automation or plans get none; an agent's order gets one only when it struck a
// bargain.
void keep(const world::World& world, state::State& state, ids::HouseIx house,
          const sim::orders::Order& order, const sim::orders::Outcome& outcome,
          const boost::json::object& moved);

}  // namespace sim::house::receipt
