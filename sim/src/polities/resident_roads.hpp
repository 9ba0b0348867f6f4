#pragma once
// The roads of a foreign realm and the prefectures they lead to, as the era gives them
// (what the map of a game seated abroad reads before and after the world is built); the
// roads a house resident in a district may take, who rules there, and the Qingtang road.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.hpp"
#include "ids.hpp"

namespace sim::era {
class Era;
}
namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::polities {

// The trade terms of a road; the map reads only their travel days.
struct RoadTrade {
  static constexpr std::string_view kJsonName = "RoadTrade";
  std::int32_t days = 0;
  template <class F>
  void fields(F& f) {
    f("days", days);
  }
  bool operator==(const RoadTrade&) const = default;
};

// A road of a foreign realm between two of its prefectures.
struct RealmRoad {
  static constexpr std::string_view kJsonName = "Road";
  std::string from;
  std::string to;
  bool resident = false;
  std::uint32_t li = 0;
  std::optional<std::int32_t> convoy_days;
  std::optional<RoadTrade> trade;
  template <class F>
  void fields(F& f) {
    f("from", from);
    f("to", to);
    f.def("resident", resident);
    f.def("li", li);
    f("convoyDays", convoy_days);
    f("trade", trade);
  }
  bool operator==(const RealmRoad&) const = default;
};

}  // namespace sim::polities

namespace sim::polities::resident {

// The realm's roads in era order; none when the era has no such list.
// Fails with "{realm} roads: {reader's message}".
Result<std::vector<RealmRoad>> era_roads(const era::Era& era, std::string_view realm);

// The same list from the era the built world keeps.
Result<std::vector<RealmRoad>> world_roads(const world::World& world, std::string_view realm);

// The market name the era gives the realm's prefecture, when it gives one as a text.
std::optional<std::string> era_market(const era::Era& era, std::string_view realm,
                                      std::string_view prefecture);

// Enters the prefecture's seat as a market abroad and names it the prefecture's market.
// On failure the era is left as it was.
Status append_market(era::Era& era, std::string_view realm, std::string_view prefecture);

// The prefecture's market in the built world, or none.
std::optional<ids::Mkt> market(const world::World& world, std::string_view realm,
                               std::string_view prefecture);

}  // namespace sim::polities::resident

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
