#pragma once
// The claims a house has made for goods mishandled.
#include <cstdint>

#include <boost/json/fwd.hpp>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::people::oversight::remedies {

// The house's claims. None are kept yet: [].
boost::json::value claim_view(const state::State& state, ids::HouseIx house);

}  // namespace sim::people::oversight::remedies
