#include "merchants/keep_place.hpp"

namespace sim::merchants::man_day {

std::optional<ids::Mkt> convoy_keep_place(const std::vector<world::Route>&, const house::House&,
                                          const house::Convoy&) {
  return std::nullopt;
}

}  // namespace sim::merchants::man_day
