#pragma once
// The two-tax plan; none when the era lays no two-tax. Empty until the module is built.
#include <boost/json/value.hpp>
#include <optional>

#include "core/result.hpp"

namespace sim::world {
struct World;
}

namespace sim::twotax {

struct Plan {
  bool operator==(const Plan&) const = default;

  static Result<std::optional<Plan>> from_world(const world::World& world,
                                                const std::optional<boost::json::value>& counties);
};

}  // namespace sim::twotax
