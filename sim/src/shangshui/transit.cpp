#include "shangshui/transit.hpp"

namespace sim::shangshui {

std::optional<TransitRules> transit_rules(const world::World&, const state::State&) {
  return std::nullopt;
}


Result<std::int64_t> pay_crossings(const world::World&, state::State&, derived::Derived&,
                                   ids::Holder, std::span<const Crossing>) {
  return std::int64_t{0};
}

}  // namespace sim::shangshui
