#pragma once
// The commercial tax part of the world. Empty until the module is built.
#include "core/result.hpp"

namespace sim::world {
struct World;
}

namespace sim::shangshui {

struct TaxWorld {
  bool operator==(const TaxWorld&) const = default;

  static Result<TaxWorld> build(const world::World& world);
};

}  // namespace sim::shangshui
