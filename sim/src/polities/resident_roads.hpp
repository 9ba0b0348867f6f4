#pragma once
// The roads a house resident in a foreign polity's district may take, who rules there,
// and the Qingtang road.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::polities::resident {

// Whether a resident road is open to the house between the two markets today: the road's
// edge when it is. The districts are not kept yet: none is.
std::optional<ids::Edge> available(const world::World& world, const state::State& state,
                                   ids::HouseIx house, ids::Mkt from, ids::Mkt to);
// The ruler key of the market's district ("xia" and the like); empty outside a district.
std::string ruler(const world::World& world, const state::State& state, ids::Mkt market);
// The display name of the polity of that key.
std::string polity_name(const world::World& world, const std::string& key);

}  // namespace sim::polities::resident

namespace sim::polities::xingqing {
// Whether the house is resident in Xingqing under the "xia" polity. Residence there is not
// kept yet: never.
bool resident_market(const world::World& world, const state::State& state, ids::HouseIx house);
}  // namespace sim::polities::xingqing

namespace sim::polities::qingtang {
// The Qingtang road: its market, and the two days from which it opens.
struct Road {
  ids::Mkt market;
  std::array<std::int32_t, 2> opens{};
};
// The world's Qingtang road; none while the world keeps no Qingtang market.
std::optional<Road> road(const world::World& world);
// The state's history mode: 0 while history runs as it happened.
std::uint8_t history_mode(const state::State& state);
}  // namespace sim::polities::qingtang
