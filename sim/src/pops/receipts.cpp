#include "pops/receipts.hpp"

namespace sim::pops::receipts {

void add(state::State&, ids::Mkt, std::size_t, std::int64_t) {}

}  // namespace sim::pops::receipts
