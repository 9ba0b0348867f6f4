#include "missions/quest_plan.hpp"

namespace sim::missions::quest_plan {

std::optional<boost::json::value> view(const world::World&, const state::State&, ids::HouseIx) {
  return std::nullopt;
}

}  // namespace sim::missions::quest_plan
