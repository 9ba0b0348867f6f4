#include "merchants/homes.hpp"

namespace sim::merchants {

std::vector<AtHome> at_home(const state::State&, ids::Mkt) { return {}; }

}  // namespace sim::merchants
