#pragma once
// The era's world as the game state's own operations read it. A plain record: the world
// builder fills it from the era, tests fill it by hand.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "holders.hpp"
#include "ids.hpp"
#include "sea/storms_rec.hpp"

namespace sim::settings {
struct Settings;
}

namespace sim::world {

// One row of the coin module's table of coin figures: a flag and six amounts.
struct CoinFigures {
  bool flag = false;
  std::array<double, 6> amounts{};
};

// What the opening reads of one market in the sea world.
struct SeaMarket {
  double opening_coin = 0;  // wen taken from the markets at the opening
  std::uint16_t holder = 0;  // the holder row that receives it
};

struct SeaWorld {
  std::vector<ids::Mkt> ports;
  std::vector<SeaMarket> markets;  // one per market of the world
};

struct World {
  std::vector<ids::Area> market_areas;  // the money area of each market
  holders::HolderLayout holder_layout;
  std::uint32_t areas = 1;          // money areas, the home area included
  std::uint32_t class_markets = 0;  // markets with population classes: the first markets
  std::uint32_t classes = 0;        // population classes per market
  double vault_yearly = 0;
  std::optional<std::vector<CoinFigures>> coin_figures;
  double opening_coin_factor = 0;
  std::optional<SeaWorld> sea;
  std::optional<sea::storms::Plan> storm_plan;
  std::uint32_t goods = 0;
  std::uint32_t provinces = 0;  // province markets: the first markets
  std::uint32_t first_county = 0;
  std::uint32_t counties = 0;
  std::uint32_t grains = 0;  // grain goods
  std::uint32_t roads = 0;   // routes
  std::uint32_t producers = 0;
  std::uint32_t history_entries = 0;
  double exchange_fee_rate = 0;
  std::uint32_t day_slots = 0;
  std::shared_ptr<const settings::Settings> settings;

  std::uint32_t markets() const { return static_cast<std::uint32_t>(market_areas.size()); }
  // Lays out the fixed holder rows from the counts above.
  void lay_out_holders();
};

}  // namespace sim::world
