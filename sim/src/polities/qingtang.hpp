#pragma once
// The Qingtang frontier market: its terms read from the era, entered as a market abroad
// before the world is built, then resolved into the world's market record with its
// mountain road.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/result.hpp"
#include "polities/qingtang_rec.hpp"
#include "world/txt.hpp"

namespace sim::era {
class Era;
}
namespace sim::world {
struct World;
}

namespace sim::polities::qingtang {

// A point of the map: [lon, lat] or {"lon", "lat"}.
struct MapPoint {
  static constexpr std::string_view kJsonName = "MapPoint";
  double lon = 0;
  double lat = 0;
  template <class F>
  void fields(F& f) {
    f("lon", lon);
    f("lat", lat);
  }
  bool operator==(const MapPoint&) const = default;
};

struct Config {
  static constexpr std::string_view kJsonName = "Config";
  std::string id;
  world::Txt frontier_name;
  world::Txt prefecture_name;
  world::Txt renamed_name;
  std::string circuit;
  std::string office_name;
  std::string gate;
  MapPoint marker;
  double km = 0;
  std::string occupied;
  std::string withdrawn;
  std::string retaken;
  std::string renamed;
  std::uint64_t cash = 0;
  std::string reserve;
  std::map<std::string, Offer> goods;
  std::string source;
  template <class F>
  void fields(F& f) {
    f("id", id);
    f("frontierName", frontier_name);
    f("prefectureName", prefecture_name);
    f("renamedName", renamed_name);
    f("circuit", circuit);
    f("officeName", office_name);
    f("gate", gate);
    f("marker", marker);
    f("km", km);
    f("occupied", occupied);
    f("withdrawn", withdrawn);
    f("retaken", retaken);
    f("renamed", renamed);
    f("cash", cash);
    f("reserve", reserve);
    f("goods", goods);
    f("source", source);
  }
  bool operator==(const Config&) const = default;
};

// Reads "qingtangMarket" from the era copy and enters the market abroad at the end of its
// foreign markets; none when the era lacks the key or holds null.
Result<std::optional<Config>> enter_market(era::Era& era);

// Resolves the terms in the built world, appends the mountain road and replaces the
// world's Qingtang market record. A failure may leave the world half-changed: the caller
// drops it.
Status append_road(world::World& world, const Config& config);

}  // namespace sim::polities::qingtang
