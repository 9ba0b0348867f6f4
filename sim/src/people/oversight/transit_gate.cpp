#include "people/oversight/transit_gate.hpp"

namespace sim::people::oversight {

std::optional<TransitGate> transit_gate(const world::World&) { return std::nullopt; }

}  // namespace sim::people::oversight
