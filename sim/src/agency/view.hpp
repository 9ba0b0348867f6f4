#pragma once
// The agency a house has given its steward, as its record shows it.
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

namespace sim::agency::view {

// A house's agency record. None is kept yet.
struct HouseAgency {};

// The house's agency record, or none. Not kept yet: none.
const HouseAgency* agency_of(const state::State& state, ids::HouseIx house);

boost::json::value house_agency_ts(const state::State& state, ids::HouseIx house,
                                   const HouseAgency& agency);

}  // namespace sim::agency::view
