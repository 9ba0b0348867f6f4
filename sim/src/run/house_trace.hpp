#pragma once
// The house trace's operations.
#include <string_view>

#include "run/house_trace_rec.hpp"
#include "search/trip_rec.hpp"

namespace sim::run::house_trace {

// A quoted trip as an object for the caller's own row, labelled `kind`.
boost::json::value plan_quote(const world::World& world, const search::Trip& quote,
                              std::string_view label);

}  // namespace sim::run::house_trace
