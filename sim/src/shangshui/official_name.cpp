#include "shangshui/official_name.hpp"

namespace sim::shangshui::penalty {

bool can_use_official_name(const world::World&, const state::State&, ids::HouseIx) {
  return false;
}

}  // namespace sim::shangshui::penalty
