#pragma once
// How a non-player merchant household stands in its home town. No town parties or
// prefects are kept yet: no share, no regard lines, and a delivery leaves no mark.
#include <cstdint>
#include <vector>

#include "ids.hpp"
#include "people/regard/ledger.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::people::post {

// The share of party 0 (officials), 1 (clerks) or 2 (trade) of the merchant's home town
// leaning toward his household.
double merchant_share_of(const world::World& world, const state::State& state, ids::Id merchant,
                         std::uint8_t party);
// The regard lines between the town's prefect and the merchant.
std::vector<regard::Line> merchant_lines_of(const world::World& world, const state::State& state,
                                            ids::Mkt town, ids::Id merchant);
// The merchant delivered goods at the town.
void merchant_delivered(const world::World& world, state::State& state, ids::Id merchant,
                        ids::Mkt market);

}  // namespace sim::people::post
