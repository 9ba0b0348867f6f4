#include "shangshui/hidden_transit.hpp"

#include "world.hpp"

namespace sim::shangshui {
std::optional<double> least_hidden_value(const world::World&) { return std::nullopt; }
}  // namespace sim::shangshui
