#include "agency/accounting.hpp"

namespace sim::agency {

double reserve_share(const world::World&, const state::State&, ids::HouseIx) { return 0; }

}  // namespace sim::agency
