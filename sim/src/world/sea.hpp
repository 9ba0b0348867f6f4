#pragma once
// The fixed part of sea trade: the realm's trading ports, the places abroad reached
// by sea, sailing windows, coastal winds, sea duty, the state's buying agency's terms,
// state sales and the licence rules, as the sea trade code reads them during play.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.hpp"
#include "era/sea_trade.hpp"
#include "ids.hpp"
#include "world/foreign.hpp"
#include "world/txt.hpp"

namespace sim::settings::engine {
struct Core;
}

namespace sim::world {

// From `day` on, the port sails to every place abroad reached by sea (`places`).
struct AllOutbound {
  std::int32_t day = 0;
  std::vector<ids::Mkt> places;
  bool operator==(const AllOutbound&) const = default;
};

struct Port {
  std::vector<ids::Mkt> outbound;
  std::optional<AllOutbound> all_outbound_from;
  double opened = 0;  // game day the port opens to trade
  ids::Mkt market;
};

struct SeaMonsoon {
  Window inbound;
  std::array<double, 2> outbound{};
};

// Per-good lists have one entry per good, by good index.
struct SeaWorld {
  std::vector<Port> ports;
  std::vector<std::uint32_t> sea_places;  // positions in `foreign` of the places reached by sea
  VoyageMap voyages;
  WindowsMap windows;
  std::vector<std::array<double, 2>> south_fair;
  std::vector<double> duty;
  std::vector<double> share;
  std::vector<std::optional<double>> price;
  std::vector<bool> uncapped;
  std::vector<double> price_factor;
  Licence licence;
  SeaMonsoon monsoon;
  double wind_wait = 0;
  double bo_mai_share = 0;
  double hold_factor = 0;
  ids::Mkt sales_to;
};

}  // namespace sim::world

namespace sim::world::build {

// A date text (year-month-day) as a game day, or the calendar's failure.
using CalendarDay = std::function<Result<std::int32_t>(std::string_view date)>;

// The sea world from the era's "seaTrade" part. `start_year` is the era's first year;
// `calendar_day` turns a port's "allOutboundFrom" into a game day.
Result<SeaWorld> sea_world(const SeaTradeCfg& cfg, const settings::engine::Core& core,
                           const std::map<std::string, ids::Mkt>& market_index,
                           const std::map<std::string, ids::Good>& good_index, double start_year,
                           const VoyageMap& voyages, const WindowsMap& windows,
                           std::span<const ForeignInfo> foreign, std::size_t good_count,
                           const CalendarDay& calendar_day);

}  // namespace sim::world::build
