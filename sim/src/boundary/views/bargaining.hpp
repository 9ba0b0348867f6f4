#pragma once
// The bargains a house's convoy may expect at its destination.
#include <cstdint>
#include <span>

#include <boost/json/fwd.hpp>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::boundary::views::bargaining {

// Objects with "market", "good" and "lossShare" for the goods at the destination. No
// broker is kept yet, so nothing is expected: an empty list.
boost::json::array expected(const world::World& world, const state::State& state,
                            ids::HouseIx house, std::uint32_t convoy, ids::Mkt destination,
                            std::span<const ids::Good> goods);

}  // namespace sim::boundary::views::bargaining
