#include "premises/bought.hpp"

namespace sim::premises {

void note_bought(state::State&, ids::HouseIx, ids::Mkt, ids::Good, ids::Qty) {}

}  // namespace sim::premises
