#include "trading_party/house_rate.hpp"

namespace sim::trading_party {

double house_rate(const world::World&, const state::State&, ids::HouseIx) { return 0; }

}  // namespace sim::trading_party
