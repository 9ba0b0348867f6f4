#include "unlawful/plan_rec.hpp"

namespace sim::unlawful {

Result<std::optional<Plan>> Plan::build(const world::World& /*world*/) {
  return std::optional<Plan>{};
}

}  // namespace sim::unlawful
