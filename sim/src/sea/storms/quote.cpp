#include "sea/storms/quote.hpp"

#include <boost/json.hpp>

namespace sim::sea::storms {

double expected_cost(const world::World&, ids::Mkt, std::span<const ids::Edge>, std::int32_t,
                     double) {
  return 0;
}

std::optional<boost::json::value> standing_view(const world::World&, const state::State&,
                                                ids::Mkt) {
  return std::nullopt;
}

}  // namespace sim::sea::storms
