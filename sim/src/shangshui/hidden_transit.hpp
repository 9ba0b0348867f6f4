#pragma once
// The commercial tax's rules for goods hidden in transit.
#include <optional>

namespace sim::world {
struct World;
}

namespace sim::shangshui {
// The least cargo value worth hiding from the tax office, or none when the world has no
// rules for hiding goods in transit. The commercial-tax plan keeps none yet.
std::optional<double> least_hidden_value(const world::World& world);
}  // namespace sim::shangshui
