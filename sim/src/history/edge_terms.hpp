#pragma once
// The history's conditions on route edges: closed until a day, or slower by a factor.
#include <cstdint>
#include <optional>

#include "ids.hpp"

namespace sim::state {
struct State;
}

namespace sim::history {

// True when no edge is closed and none has a factor on its days. The history keeps no
// edge modifiers yet, so this is always the case.
bool edge_terms_empty(const state::State& state);
// The day until which the edge is closed; none when it is open.
std::optional<std::int32_t> closed_until(const state::State& state, ids::Edge edge);
// The factor on the edge's days; 1 when it has none.
double days_factor(const state::State& state, ids::Edge edge);

}  // namespace sim::history
