#pragma once
// Checking a house plan, or a patch to one, before it is given.
#include <string>
#include <vector>

#include <boost/json/fwd.hpp>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::plan::check {

// What is wrong with the plan the house would set; empty when it passes. Plans are not
// read yet: nothing is found wrong.
std::vector<std::string> plan_errors(const world::World& world, const state::State& state,
                                     ids::HouseIx house, const boost::json::value& plan);
// What is wrong with the patch (any order of the plans' kinds) for the house's plan; empty
// when it passes. Plans are not read yet: nothing is found wrong.
std::vector<std::string> patch_errors(const world::World& world, const state::State& state,
                                      ids::HouseIx house, const boost::json::value& patch);

}  // namespace sim::plan::check
