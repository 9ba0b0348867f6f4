#include "history/edge_terms.hpp"

namespace sim::history {

bool edge_terms_empty(const state::State&) { return true; }
std::optional<std::int32_t> closed_until(const state::State&, ids::Edge) { return std::nullopt; }
double days_factor(const state::State&, ids::Edge) { return 1.0; }

}  // namespace sim::history
