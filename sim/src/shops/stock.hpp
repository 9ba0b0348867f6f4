#pragma once
// What the shops a house owns hold.
#include <utility>
#include <vector>

#include "ids.hpp"

namespace sim::state {
struct State;
}

namespace sim::shops {

// The stock lines (good, quantity) of every shop the house owns, markets ascending, each
// shop's goods in order. No shop is kept yet, so none.
std::vector<std::pair<ids::Good, ids::Qty>> house_stock(const state::State& state,
                                                        ids::HouseIx house);

}  // namespace sim::shops
