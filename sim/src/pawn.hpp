#pragma once
// The pawnshops.
#include <vector>
#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::pawn {

// What the house's pawnshops are worth. No pawnshop is kept yet: 0.
double pawnshops_value(const world::World& world, const state::State& state, ids::HouseIx house);

// A pawnshop of the register as its owner's reckonings see it.
struct OwnedShop {
  ids::Mkt market;
  ids::Holder holder;      // its coin
  std::int64_t out = 0;    // wen lent out on pledges
};
// The pawnshops the house owns, in register order. No pawnshop is kept yet: none.
std::vector<OwnedShop> shops_of(const state::State& state, ids::HouseIx house);

}  // namespace sim::pawn
