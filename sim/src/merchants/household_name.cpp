#include "merchants/household_name.hpp"

namespace sim::merchants::household {

std::string name(const state::State&, ids::Id) { return {}; }

}  // namespace sim::merchants::household
