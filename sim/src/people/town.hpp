#pragma once
// A town's parties as others read them. The towns' officials, clerks and traders are not
// kept yet: no party leans toward anyone, the officials search at full strength, and
// there is nobody to show.
#include <cstdint>

#include <boost/json/fwd.hpp>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::people::town {

// The share of party 0 (officials), 1 (clerks) or 2 (trade) of the town leaning toward
// the house.
double party_share(const world::World& world, const state::State& state, ids::Mkt town,
                   std::uint8_t party, ids::HouseIx house);
// The search strength of the town's officials.
double office_search(const world::World& world, const state::State& state, ids::Mkt town);
// The town's officials as the footing view shows them.
boost::json::value json(const world::World& world, const state::State& state, ids::Mkt town,
                        ids::HouseIx house);

}  // namespace sim::people::town
