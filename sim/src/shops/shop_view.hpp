#pragma once
// A house's shops as its view shows them.
#include <map>
#include <string>

#include <boost/json/value.hpp>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::shops {

// The house's shops by text key. No shop is kept yet: empty.
std::map<std::string, boost::json::value> view(const world::World& world,
                                               const state::State& state, ids::HouseIx house);

}  // namespace sim::shops
