#include "events/road.hpp"

namespace sim::events::engine {

std::span<const std::string> road_events(const world::World&) { return {}; }

bool pending_bound(const state::State&, ids::HouseIx, std::uint32_t, std::string_view) {
  return false;
}

Result<bool> check_scoped(const world::World&, const state::State&, std::string_view,
                          const RoadBinding&, rng::Rng&) {
  return false;
}

bool cooling(const world::World&, const state::State&, ids::HouseIx, std::string_view) {
  return false;
}

bool trigger_road(const world::World&, std::string_view, rng::Rng&) { return false; }

Status fire(const world::World&, state::State&, derived::Derived&, std::string_view,
            const RoadBinding&, rng::Rng&) {
  return {};
}

Status pass_over(Status fired) { return fired; }

std::optional<std::string> holding_event(const world::World&, const state::State&, ids::HouseIx,
                                         std::uint32_t) {
  return std::nullopt;
}

Status raise_storm(const world::World&, state::State&, derived::Derived&, const RoadBinding&,
                   std::size_t, std::uint32_t, std::int32_t) {
  return {};
}

}  // namespace sim::events::engine
