#include "pawn/shops.hpp"

namespace sim::pawn {

std::vector<Pawnshop> pawnshops(const state::State&) { return {}; }

}  // namespace sim::pawn
