#include "pawn.hpp"

namespace sim::pawn {

double pawnshops_value(const world::World&, const state::State&, ids::HouseIx) { return 0; }

}  // namespace sim::pawn
