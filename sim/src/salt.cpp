#include "salt.hpp"

namespace sim::salt {

std::vector<market::curve::Response> responses(const world::World& /*world*/,
                                               std::int32_t /*day*/) {
  return {};
}

}  // namespace sim::salt
