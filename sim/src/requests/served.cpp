#include "requests/served.hpp"

namespace sim::requests {

void sold(const world::World&, state::State&, ids::HouseIx, ids::Mkt, ids::Good, ids::Qty) {}

}  // namespace sim::requests
