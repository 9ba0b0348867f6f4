#include "firm/leases.hpp"

namespace sim::firm::leases {

bool leased_warehouse(const state::State&, ids::HouseIx, ids::Mkt) { return false; }

}  // namespace sim::firm::leases
