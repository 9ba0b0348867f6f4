#pragma once
// The foreign polities, as the world holds them. Empty until the module is built.
#include <map>
#include <string>

#include "core/result.hpp"

namespace sim::world {
struct World;
}

namespace sim::polities {

struct Polity {
  bool operator==(const Polity&) const = default;
};

// Every polity by its id; reads the border part already in the world.
Result<std::map<std::string, Polity>> build(const world::World& world);

}  // namespace sim::polities
