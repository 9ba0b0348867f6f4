#include "pops/income.hpp"

namespace sim::pops {

void add_income(state::State&, ids::Mkt, ids::Cls, std::int64_t) {}

}  // namespace sim::pops
