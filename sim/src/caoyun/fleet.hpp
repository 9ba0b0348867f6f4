#pragma once
// The tribute-grain fleet's boat kinds.
#include <optional>
#include <string>
#include <string_view>

namespace sim::world {
struct World;
}

namespace sim::caoyun {

// The fleet's boat kind of that name; none when the world's fleet has none. The tribute
// grain plan keeps no fleet yet.
std::optional<std::string> boat_kind(const world::World& world, std::string_view name);

}  // namespace sim::caoyun
