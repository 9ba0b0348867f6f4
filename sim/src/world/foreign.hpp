#pragma once
// Places abroad: foreign ports reached by voyages and foreign markets over the border.
// Each is a market of the world after the realm's markets; each voyage of a place
// reached by sea becomes a sea route from a realm port.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/json/value.hpp>

#include "core/result.hpp"
#include "ids.hpp"
#include "world/routes.hpp"
#include "world/txt.hpp"

namespace sim::json {
class In;
}
namespace sim::settings::engine {
struct Core;
}
namespace sim::world::build {
struct SeaTradeCfg;
}

namespace sim::world {

// A good a place abroad sells or buys, and how much of it a day.
struct Trade {
  ids::Good good;
  double per_day = 0;
  bool operator==(const Trade&) const = default;
};

struct ForeignInfo {
  std::string id;
  std::vector<ids::Mkt> places;  // the realm markets it borders
  std::vector<Trade> sells;
  std::vector<Trade> buys;
  boost::json::value file;  // the whole foreign file
  double start_cash = 0;
  ids::Mkt market;
  bool over_border = false;
};

// The sailing windows of one voyage route.
struct Windows {
  std::array<double, 2> outbound{};
  Window inbound;
  bool operator==(const Windows&) const = default;
};

// (port, place) → the voyage route between them.
using VoyageMap = std::map<std::pair<ids::Mkt, ids::Mkt>, std::uint32_t>;
// Voyage route → its sailing windows.
using WindowsMap = std::map<ids::Edge, Windows>;

}  // namespace sim::world

namespace sim::world::build {

// How a place abroad is reached.
struct Access {
  enum Kind : std::uint8_t { voyage = 0, border = 1 };
  Kind kind = voyage;
  bool operator==(const Access&) const = default;
  // "voyage" or "border", as a string or as an object whose one key is the name.
  static Status read_json(json::In& in, Access& out);
};

struct Marker {
  static constexpr std::string_view kJsonName = "Marker";
  double lon = 0;
  double lat = 0;
  template <class F>
  void fields(F& f) {
    f("lon", lon);
    f("lat", lat);
  }
};

struct VoyageCfg {
  static constexpr std::string_view kJsonName = "VoyageCfg";
  std::string port;
  double days = 0;
  double km = 0;
  std::optional<std::array<double, 2>> outbound;
  std::optional<Window> inbound;
  template <class F>
  void fields(F& f) {
    f("port", port);
    f("days", days);
    f("km", km);
    f.def("outbound", outbound);
    f.def("inbound", inbound);
  }
};

struct TradeCfg {
  static constexpr std::string_view kJsonName = "TradeCfg";
  std::string good;
  double perDay = 0;
  template <class F>
  void fields(F& f) {
    f("good", good);
    f("perDay", perDay);
  }
};

// One foreign file as read.
struct ForeignCfg {
  static constexpr std::string_view kJsonName = "ForeignCfg";
  std::string id;
  Txt name;
  std::optional<Access> access;
  Marker marker;
  std::vector<VoyageCfg> voyages;
  std::vector<std::string> places;
  double startCash = 0;
  std::vector<TradeCfg> sells;
  std::vector<TradeCfg> buys;
  template <class F>
  void fields(F& f) {
    f("id", id);
    f("name", name);
    f.def("access", access);
    f("marker", marker);
    f.def("voyages", voyages);
    f.def("places", places);
    f("startCash", startCash);
    f.def("sells", sells);
    f.def("buys", buys);
  }
  bool over_border() const { return access && access->kind == Access::border; }
};

// The era's foreign files (bundle order) as read; the first bad one fails with
// "a market abroad: {}". The caller appends each place to the market table, after the
// provinces and in this order.
Result<std::vector<ForeignCfg>> read_foreign(std::span<const boost::json::value> files);

struct Voyages {
  VoyageMap voyages;
  WindowsMap windows;  // filled only when the era has a sea trade part
};

// Appends to `routes` one sea route per voyage of every place not reached over the
// border, in file order. `sea_ports` (one flag per market) must be taken before any
// voyage route exists; `sea_trade` is the era's "seaTrade" part when it has one.
// On failure `routes` is left as it was.
Result<Voyages> voyages(const settings::engine::Core& core, std::span<const ForeignCfg> places,
                        const std::map<std::string, ids::Mkt>& market_index,
                        const std::vector<bool>& sea_ports, const SeaTradeCfg* sea_trade,
                        std::vector<Route>& routes);

// The world's `foreign` list: one entry per place in file order, paired with its file.
Result<std::vector<ForeignInfo>> foreign_infos(std::span<const ForeignCfg> places,
                                               std::span<const boost::json::value> files,
                                               const std::map<std::string, ids::Mkt>& market_index,
                                               const std::map<std::string, ids::Good>& good_index);

}  // namespace sim::world::build
