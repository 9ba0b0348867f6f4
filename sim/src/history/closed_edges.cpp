#include "history/closed_edges.hpp"

#include "state.hpp"

namespace sim::history {
bool edge_closed(const state::State&, ids::Edge) { return false; }
}  // namespace sim::history
