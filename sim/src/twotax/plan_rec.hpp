#pragma once
// The two-tax plan; none when the era lays no two-tax. Empty until the module is built.
#include <optional>

#include "core/result.hpp"
#include "json/raw_text.hpp"

namespace sim::world {
struct World;
}

namespace sim::twotax {

struct Plan {
  bool operator==(const Plan&) const = default;

  static Result<std::optional<Plan>> from_world(const world::World& world,
                                                const std::optional<json::RawText>& counties);
};

}  // namespace sim::twotax
