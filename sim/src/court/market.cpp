#include "court/market.hpp"

namespace sim::court {

std::optional<ids::Mkt> court_market(const world::World&) { return std::nullopt; }

}  // namespace sim::court
