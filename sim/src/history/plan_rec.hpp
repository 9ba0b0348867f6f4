#pragma once
// The era's history plan: dated entries with their effects and news. The entries are
// empty records until the history module is built.
#include <vector>

#include "core/result.hpp"

namespace sim::world {
struct World;
}

namespace sim::history {

struct Entry {
  bool operator==(const Entry&) const = default;
};

struct Plan {
  std::vector<Entry> entries;
  bool operator==(const Plan&) const = default;

  static Result<Plan> build(const world::World& world);
};

}  // namespace sim::history
