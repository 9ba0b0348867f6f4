#pragma once
// The commercial tax office's searches as others read them. No era gives the office a
// search plan yet, and no office falls short.
#include <optional>

#include "ids.hpp"
#include "shangshui/shortfall.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::shangshui {

struct SearchPlan {
  double chance = 0;            // of a search
  double shortfall_weight = 0;  // how much the office's shortfall sharpens it
  std::optional<ids::Mkt> fixed;  // a market whose shortfall counts as whole
};

std::optional<SearchPlan> search_plan(const world::World& world);

}  // namespace sim::shangshui
