#pragma once
// What an order moved in a house's holdings, and the receipt the house may ask for.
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
}

namespace sim::house::receipt {

// A house's holdings at one moment. Not measured yet: every measure is alike.
struct Holdings {
  // What changed from `before` to `after`, as a JSON object; empty while nothing is
  // measured.
  static boost::json::object since(const Holdings& after, const Holdings& before);
};

Holdings holdings(const world::World& world, const state::State& state, ids::HouseIx house);

// Keeps the receipt of an order and writes it to a house that asks for receipts. No house
// asks yet.
void keep(const world::World& world, state::State& state, ids::HouseIx house,
          const sim::orders::Order& order, const sim::orders::Outcome& outcome,
          const boost::json::object& moved);

}  // namespace sim::house::receipt
