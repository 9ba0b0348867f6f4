#pragma once
// The remittance share: the cost of sending money to a market in another circuit.

namespace sim::world {
struct World;
}

namespace sim::movement {

// The share of a payment that remitting it costs: the era's travel part's "remittance"
// share, 0 without one.
double remittance_share(const world::World& world);

}  // namespace sim::movement
