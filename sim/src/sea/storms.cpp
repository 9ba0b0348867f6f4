#include "sea/storms.hpp"

namespace sim::sea::storms {

void on_roll(std::uint64_t /*seed*/, const Cfg& /*cfg*/, Sea& /*sea*/, std::int32_t /*year*/,
             std::int32_t /*today*/) {}

Result<std::optional<Cfg>> Cfg::build(const world::World& /*world*/) {
  return std::optional<Cfg>{};
}

Status post_news(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::sea::storms
