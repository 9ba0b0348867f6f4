#pragma once
// The persons' data: pools, roles, templates and traits; none without people files. Empty until the
// module is built.
#include <optional>

#include "core/result.hpp"

namespace sim::world {
struct World;
}

namespace sim::people {

struct PeopleWorld {
  bool operator==(const PeopleWorld&) const = default;

  static Result<std::optional<PeopleWorld>> build(const world::World& world);
};

}  // namespace sim::people
