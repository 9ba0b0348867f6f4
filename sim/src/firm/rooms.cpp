#include "firm/rooms.hpp"

#include "orders_rec.hpp"

namespace sim::firm::leases {

bool let_out(const state::State&, ids::HouseIx, ids::Mkt) { return false; }

}  // namespace sim::firm::leases
