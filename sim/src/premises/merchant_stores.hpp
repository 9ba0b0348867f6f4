#pragma once
// A non-player merchant's three stores as a buyer in a dearth reads them. No merchant
// stores are kept yet: they would sell nothing and give up nothing.
#include <array>
#include <cstdint>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::premises::hold {

// The millionths the merchant's three stores would sell at that price.
std::array<ids::Qty, 3> grain_at_price(const world::World& world, const state::State& state,
                                       ids::Id merchant, ids::Good good, double price);

}  // namespace sim::premises::hold

namespace sim::premises {

struct Taken {
  ids::Qty taken = 0;
  double cost = 0;  // wen
};
// Takes stock out of one of the merchant's stores.
Taken take_pledged(state::State& state, ids::Id merchant, std::uint8_t store, ids::Good good,
                   ids::Qty quantity);

}  // namespace sim::premises
