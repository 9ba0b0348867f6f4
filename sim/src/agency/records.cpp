#include "agency/records.hpp"

namespace sim::agency {

bool has_record(const state::State&, ids::HouseIx) { return false; }

}  // namespace sim::agency
