#pragma once
// The travel part of the world: waterways by province, remittance, hazards. Empty until the module
// is built.
#include "core/result.hpp"

namespace sim::world {
struct World;
}

namespace sim::movement {

struct TravelWorld {
  bool operator==(const TravelWorld&) const = default;

  static Result<TravelWorld> build(const world::World& world);
};

}  // namespace sim::movement
