#pragma once
// What the storms at sea mean for a trip before it sets out.
#include <cstdint>
#include <optional>
#include <span>

#include <boost/json/fwd.hpp>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::sea::storms {

// The expected storm cost of a trip along the path from `port` setting out on `day`,
// with a day's delay worth `day_value` of the cargo. The storm seasons are not reckoned
// yet: nothing is expected.
double expected_cost(const world::World& world, ids::Mkt port, std::span<const ids::Edge> path,
                     std::int32_t day, double day_value);

// The view of the storm standing at the port now; none while no storm is kept.
std::optional<boost::json::value> standing_view(const world::World& world,
                                                const state::State& state, ids::Mkt port);

}  // namespace sim::sea::storms
