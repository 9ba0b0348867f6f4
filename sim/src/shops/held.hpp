#pragma once
// The goods the shops hold at a market.
#include "ids.hpp"

namespace sim::state {
struct State;
}

namespace sim::shops {

// What the shops of every owner at the market hold of the good. The shops' shelves are
// not kept yet: nothing.
ids::Qty held_at(const state::State& state, ids::Mkt market, ids::Good good);

}  // namespace sim::shops
