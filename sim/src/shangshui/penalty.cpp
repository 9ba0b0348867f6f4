#include "shangshui/penalty.hpp"

namespace sim::shangshui::penalty {

Status share_proceeds(const world::World&, state::State&, derived::Derived&, ids::HouseIx,
                      ids::Mkt, std::int64_t) {
  return {};
}

}  // namespace sim::shangshui::penalty
