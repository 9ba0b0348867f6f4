#include "house/names.hpp"

namespace sim::house {

std::string name(const state::State&, ids::HouseIx) { return {}; }

}  // namespace sim::house
