#pragma once
// The population part of the world: placement, registers, counties by province. Empty until the
// module is built.
#include <optional>

#include "core/result.hpp"
#include "json/raw_text.hpp"

namespace sim::world {
struct World;
}

namespace sim::population {

struct PeopleWorld {
  bool operator==(const PeopleWorld&) const = default;

  static Result<PeopleWorld> build(const world::World& world,
                                   const std::optional<json::RawText>& counties);
};

}  // namespace sim::population
