#pragma once
// The firm's tally of the orders its house gave.
namespace sim::state {
struct State;
}
namespace sim::orders {
struct Order;
struct Outcome;
}

namespace sim::firm {

// Counts the order, whatever its outcome. The firm keeps no tally yet.
void tally(state::State& state, const orders::Order& order, const orders::Outcome& outcome);

}  // namespace sim::firm
