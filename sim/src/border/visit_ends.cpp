#include "border/visit_ends.hpp"

namespace sim::border::visit {

std::optional<std::pair<ids::Mkt, ids::Mkt>> xia_endpoints(const world::World&) {
  return std::nullopt;
}

}  // namespace sim::border::visit
