#pragma once
// The economy views: each system's view of the state and of one house.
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

namespace sim::boundary::views {

// {system name: state view} over the view table. No view is drawn yet: empty.
boost::json::object state_parts(const world::World& world, const state::State& state,
                                derived::Derived& derived, ids::HouseIx house);

// {system name: house view} over the view table. No view is drawn yet: empty.
boost::json::object house_parts(const world::World& world, const state::State& state,
                                derived::Derived& derived, ids::HouseIx house);

}  // namespace sim::boundary::views
