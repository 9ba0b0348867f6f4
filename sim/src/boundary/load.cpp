#include <algorithm>

#include <boost/json.hpp>

#include "border/commercial.hpp"
#include "boundary/game.hpp"
#include "counties.hpp"
#include "era.hpp"
// Angle brackets: beside this file, "house.hpp" is the boundary's own house view.
#include <house.hpp>
#include "house_rec.hpp"
#include "polities/resident_roads.hpp"
#include "polities/xingqing.hpp"
#include "save.hpp"
#include "state.hpp"

namespace sim::boundary {

namespace {

// The era's province row of that exact name (the first), if any.
std::optional<std::size_t> province_row(const era::Era& era, std::string_view name) {
  for (std::size_t i = 0; i < era.provinces.size(); ++i)
    if (era.provinces[i].name == name) return i;
  return std::nullopt;
}

// How many of the border's commercial venues the save holds open.
std::size_t open_venues(const era::Era& era, const state::State& state) {
  std::size_t n = 0;
  for (std::string_view venue : {"daliFrontier", "uyghurTrade", "khotanTrade"}) {
    auto place = era_text(era, venue, {"border", "commercial", "place"});
    if (!place) continue;
    auto row = province_row(era, *place);
    if (row && border::commercial::is_open(state, ids::Mkt{static_cast<ids::Mkt::rep>(*row)})) ++n;
  }
  return n;
}

}  // namespace

map::SeatRealm save_realm(const era::Era& era, const state::State& state) {
  if (polities::xingqing::resident_house(state)) return map::kXia;
  const std::size_t markets = state.markets.markets();
  const std::size_t counties = counties::in_era(era);
  const std::size_t extra = markets > counties ? markets - counties : 0;
  const std::size_t base = era.foreign.size() + era.provinces.size();
  if (extra > base) return base + open_venues(era, state) + 1 < extra ? map::kLiao : map::kHomeRealm;
  const auto player = sim::house::player_house(state);
  if (!player) return map::kHomeRealm;
  const std::size_t seat = state.houses.list[player->i()].seat.i();
  auto liao = polities::resident::era_market(era, "liao", "yanshan");
  return seat < era.provinces.size() && liao && era.provinces[seat].name == *liao ? map::kLiao
                                                                                  : map::kHomeRealm;
}

Result<std::pair<Game, std::uint32_t>> Game::load(const era::Era& era,
                                                  std::span<const std::uint8_t> bytes) {
  SIM_TRY(save::Loaded loaded, save::load_carried(bytes));
  if (loaded.state.markets.markets() == 0) return err("the save has no playable markets");
  const map::SeatRealm realm = save_realm(era, loaded.state);
  SIM_TRY(world::World world, map::world(era, realm, map::parts(era, realm), std::nullopt));
  const std::uint32_t format = loaded.state.format;
  SIM_TRY(save::Resumed resumed,
          save::resumed(world, std::move(loaded.state), std::move(loaded.carry)));
  Game game = around(Sim{std::move(world), std::move(resumed.state), std::move(resumed.derived)});
  return std::pair{std::move(game), format};
}

}  // namespace sim::boundary
