#pragma once
// The remittance share: the cost of sending money to a market in another circuit.

namespace sim::world {
struct World;
}

namespace sim::movement {

// The share of a payment that remitting it costs. The era's travel part is not read yet,
// and a world without one remits for nothing.
double remittance_share(const world::World& world);

}  // namespace sim::movement
