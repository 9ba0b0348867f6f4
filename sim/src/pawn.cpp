#include "pawn.hpp"

namespace sim::pawn {

double pawnshops_value(const world::World&, const state::State&, ids::HouseIx) { return 0; }

std::vector<OwnedShop> shops_of(const state::State&, ids::HouseIx) { return {}; }

}  // namespace sim::pawn
