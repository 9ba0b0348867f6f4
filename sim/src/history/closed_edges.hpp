#pragma once
// Routes the history has closed.
#include "ids.hpp"

namespace sim::state {
struct State;
}

namespace sim::history {
// Whether the history holds any closing of the edge, whatever its day. The history's
// edge conditions are not kept yet: none is closed.
bool edge_closed(const state::State& state, ids::Edge edge);
}  // namespace sim::history
