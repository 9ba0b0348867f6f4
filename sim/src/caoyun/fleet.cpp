#include "caoyun/fleet.hpp"

namespace sim::caoyun {

std::optional<std::string> boat_kind(const world::World&, std::string_view) { return std::nullopt; }

}  // namespace sim::caoyun
