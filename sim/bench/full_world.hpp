#pragma once
// Worlds the benchmarks run on: one built from an era directory, and the full-size
// synthetic era (300 provinces, 1,200 counties, 80 goods), written to a temporary
// directory once per process.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string_view>

#include <fmt/format.h>

#include "../../tools/gen_era.hpp"
#include "core/result.hpp"
#include "era.hpp"
#include "era/bundle.hpp"
#include "house.hpp"
#include "ids.hpp"
#include "ledger.hpp"
#include "market_rec.hpp"
#include "state.hpp"
#include "state/open.hpp"
#include "world.hpp"

namespace sim::bench {

inline std::unique_ptr<const world::World> world_of(const std::filesystem::path& dir) {
  auto text = era::bundle_dir(dir);
  if (!text) fatal(text.error().message.c_str());
  auto built_era = era::Era::from_bundle(*text);
  if (!built_era) fatal(built_era.error().message.c_str());
  auto w = world::World::build(*built_era);
  if (!w) fatal(w.error().message.c_str());
  return std::make_unique<const world::World>(std::move(*w));
}

// `name` keeps the temporary directories of benchmarks run side by side apart.
inline std::unique_ptr<const world::World> full_size_world(std::string_view name) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    fmt::format("vantamere_{}_bench_{}", name, ::getpid());
  auto sum = gen_era::write_era(dir, 1);
  if (!sum) fatal(sum.error().message.c_str());
  auto w = world_of(dir);
  std::filesystem::remove_all(dir);
  return w;
}

// A new game of the world (seed 7) whose every market holds `units` of every good, usually
// asked for `usual` a day: a new game's grid is not opened, and trades need stock.
inline state::State stocked_game(const world::World& world, std::int64_t units, double usual) {
  auto opened = state::open_mission(world, 7, {}, std::nullopt);
  if (!opened) fatal(opened.error().message.c_str());
  state::State s = std::move(*opened);
  s.markets = market::Markets::make(world.all_markets, world.goods.size());
  for (std::size_t c = 0; c < s.markets.cells(); ++c) {
    s.markets.stock[c] = ids::qty(static_cast<double>(units));
    s.markets.usual[c] = usual;
    s.markets.demand[c] = usual;
  }
  return s;
}

// Adds the player's house at market 0, with a billion wen and `convoys` convoys spread over
// the provinces, each with a kinsman; every other house stops being the player's.
inline void add_player_house(const world::World& world, state::State& state,
                             std::size_t convoys) {
  const ids::HouseIx ix{static_cast<ids::HouseIx::rep>(state.houses.size())};
  house::House house;
  house.id = "player";
  house.name = "Player";
  house.is_player = true;
  house.seat = ids::Mkt{0};
  house.holder = state.holders.alloc(holders::HolderKind::House, world.area_of_market[0],
                                     std::nullopt, ix.v);
  std::optional<ledger::Accounts> books;
  ledger::create(state, books, house.holder, false, 1'000'000'000.0);
  for (auto& h : state.houses.list) h.is_player = false;
  for (std::size_t c = 0; c < convoys; ++c) {
    house::kin::Kin man;
    man.id = static_cast<std::uint32_t>(0x90000000u + c);
    man.name = "Kin " + std::to_string(c);
    house.kin.push_back(man);
    house::Convoy convoy;
    convoy.id = static_cast<std::uint32_t>(1000 + c);
    convoy.at = ids::Mkt{static_cast<std::uint16_t>(c * 7 % world.province_count)};
    convoy.cargo.assign(world.goods.size(), 0);
    convoy.cost_basis.assign(world.goods.size(), 0);
    house.convoys.push_back(std::move(convoy));
  }
  if (!house.kin.empty()) house.head = house.kin.front().id;
  state.houses.list.push_back(std::move(house));
}

}  // namespace sim::bench
