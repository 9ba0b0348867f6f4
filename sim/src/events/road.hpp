#pragma once
// The events that meet the houses' convoys on the road, and the events that hold a convoy
// while they wait for the house's answer.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/result.hpp"
#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}
namespace sim::rng {
struct Rng;
}

namespace sim::events::engine {

// What a road event is bound to.
struct RoadBinding {
  ids::HouseIx house;
  std::uint32_t convoy = 0;
  bool known_leader = false;  // a kin or hired man of the house leads it
  std::int32_t day = 0;
};

// The ids of the world's road events in list order. The era's events are not read yet:
// none.
std::span<const std::string> road_events(const world::World& world);

// Whether an event of that definition waits for the house's answer bound to the convoy.
bool pending_bound(const state::State& state, ids::HouseIx house, std::uint32_t convoy,
                   std::string_view def);

// Whether the definition's conditions hold for the binding.
Result<bool> check_scoped(const world::World& world, const state::State& state,
                          std::string_view def, const RoadBinding& binding, rng::Rng& stream);

// Whether the definition (or its group) fired for the house within its cooldown.
bool cooling(const world::World& world, const state::State& state, ids::HouseIx house,
             std::string_view def);

// The road chance step: true when the definition has no road chance or the draw from the
// stream meets it.
bool trigger_road(const world::World& world, std::string_view def, rng::Rng& stream);

// Presents the event to the house.
Status fire(const world::World& world, state::State& state, derived::Derived& derived,
            std::string_view def, const RoadBinding& binding, rng::Rng& stream);

// Lets the day go on past an effect that is not available yet; other failures pass.
Status pass_over(Status fired);

// The definition of an event waiting bound to the convoy that holds its convoy until the
// house answers; none.
std::optional<std::string> holding_event(const world::World& world, const state::State& state,
                                         ids::HouseIx house, std::uint32_t convoy);

// Raises the sea part's storm event for the house, bound to the convoy, with the storm met
// and the other ships it caught; nothing when the world names no storm event.
Status raise_storm(const world::World& world, state::State& state, derived::Derived& derived,
                   const RoadBinding& binding, std::size_t storm, std::uint32_t other_ships,
                   std::int32_t month);

}  // namespace sim::events::engine
