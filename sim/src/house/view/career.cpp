#include "house/view/career.hpp"

namespace sim::house::view {

std::optional<boost::json::value> career_ts(const world::World&, const state::State&,
                                            const house::House&, const kin::Kin&) {
  return std::nullopt;
}

}  // namespace sim::house::view
