#include "shangshui/search.hpp"

namespace sim::shangshui {

std::optional<SearchPlan> search_plan(const world::World&) { return std::nullopt; }


}  // namespace sim::shangshui
