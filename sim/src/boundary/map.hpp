#pragma once
// The map of one game: the realm's own world, extended by the optional markets and roads
// that the era and the seat of the player's house call for.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/result.hpp"

namespace sim::era {
class Era;
}
namespace sim::world {
struct World;
}
namespace sim::settings {
struct Settings;
}

namespace sim::boundary::map {

// The realm of the player's seat: 0 the home realm, 1 Liao, 2 Xia.
using SeatRealm = std::uint8_t;
inline constexpr SeatRealm kHomeRealm = 0;
inline constexpr SeatRealm kLiao = 1;
inline constexpr SeatRealm kXia = 2;

struct MapPart {
  enum Tag : std::uint8_t {
    QingtangMarket = 0,
    DaliFrontier = 1,
    XiaZhenrongVisit = 2,
    UyghurTrade = 3,
    KhotanTrade = 4,
    ResidentRoad = 5,
  };
  Tag tag = QingtangMarket;
  std::uint32_t index = 0;  // the seat realm's i-th resident road; ResidentRoad only
  bool operator==(const MapPart&) const = default;
};

// The parts of the map a game seated in that realm has, in the order they are added.
std::vector<MapPart> parts(const era::Era& era, SeatRealm seat);

// The game's world: the era's own map with the parts added. Without settings the
// defaults are used. The era is not changed.
Result<world::World> world(const era::Era& era, SeatRealm seat, const std::vector<MapPart>& parts,
                           std::optional<settings::Settings> settings);

}  // namespace sim::boundary::map
