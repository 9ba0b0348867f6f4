#include "pops/imports.hpp"

namespace sim::pops::imports {

void note(state::State&, ids::Mkt, ids::Mkt, ids::Good, std::int64_t, ids::Qty) {}

}  // namespace sim::pops::imports
