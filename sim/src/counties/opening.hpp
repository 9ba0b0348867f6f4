#pragma once
// One province's share-out when its counties open as markets.
#include <cstddef>
#include <span>
#include <vector>

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::market {
struct Curves;
}

namespace sim::counties::opening {

// Hands province p's goods, demand and coin to its seat and counties. The grid already
// has the county rows and `scratch` covers it. `expected` holds each part's expected
// daily demand (seat first, one entry per good); `draw` the border's daily draw on the
// province per good, which stays with the seat.
void province(const world::World& world, state::State& state, market::Curves& scratch,
              std::size_t p, std::span<const std::vector<double>> expected,
              std::span<const double> draw);

}  // namespace sim::counties::opening
