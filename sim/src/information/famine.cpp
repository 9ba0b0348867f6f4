#include "information/famine.hpp"

namespace sim::information::postings {

std::vector<ids::Mkt> famine_markets(const world::World&, const state::State&) { return {}; }

}  // namespace sim::information::postings
