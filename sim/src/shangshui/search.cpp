#include "shangshui/search.hpp"

namespace sim::shangshui {

std::optional<SearchPlan> search_plan(const world::World&) { return std::nullopt; }

double shortfall(const world::World&, const state::State&, ids::Mkt) { return 0; }

}  // namespace sim::shangshui
