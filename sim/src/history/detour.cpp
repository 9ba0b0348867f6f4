#include "history/detour.hpp"

namespace sim::history {

std::optional<std::vector<ids::Edge>> route_with_cache(const world::World&, const state::State&,
                                                       derived::Derived&,
                                                       std::span<const ids::Edge>, ids::Mkt,
                                                       ids::Mkt, std::uint8_t, bool) {
  return std::nullopt;
}

}  // namespace sim::history
