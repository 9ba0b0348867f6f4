#include "missions/aim_result.hpp"

namespace sim::missions::view {

std::optional<boost::json::value> result(const world::World&, const taken::AimRun&) {
  return std::nullopt;
}

}  // namespace sim::missions::view
