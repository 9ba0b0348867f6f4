#include "state.hpp"

#include "bands.hpp"
#include "offices/open.hpp"
#include "sea/storms.hpp"
#include "world.hpp"

namespace sim::state {

namespace {

constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15ull;

constexpr std::uint64_t finalise(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

constexpr std::uint64_t splitmix_step(std::uint64_t x) { return finalise(x + kGolden); }

constexpr std::int32_t year_of(std::int32_t day) {
  return day >= 0 ? day / 360 : -((-(day + 1)) / 360) - 1;
}

}  // namespace

State State::make(const world::World& world, std::uint64_t seed) {
  State s;
  s.format = kFormat;
  s.seed = seed;
  s.day = 0;
  s.hour = 2;
  s.next_id = 1;
  s.streams = rng::Streams::make(seed);
  s.holders = offices::lay_rows(world, holders::Holders::fixed(world.holder_layout, world.area_of_market));
  s.area_totals.assign(world.area_count(), ledger::AreaTotals{});
  s.classes = pops::Classes::make(world);
  s.money = money_areas::Money::make(world);
  s.production = production::Production::make(world);
  s.movement = movement::Movement::make(world);
  s.sea = sea::Sea::make(world);
  s.guilds = guilds::Guilds::make(world);
  s.lending = lending::Lending::make(world);
  s.shiyi = shiyi::Shiyi::make(world);
  s.vault.monthly = world.vault_yearly / 12.0;
  return s;
}

std::optional<std::string> State::check() const {
  if (hour >= 12) return fmt::format("the hour {} is not a double-hour", hour);
  for (std::size_t i = 0; i < holders.area.size(); ++i)
    if (holders.area[i].v >= area_totals.size())
      return fmt::format("holder {} is in money area {}, which the state does not count", i,
                         holders.area[i].v);
  return std::nullopt;
}

std::uint64_t State::draw_seed() const {
  if (rolls.empty()) return seed;
  return finalise(seed ^ rolls.back().mix);
}

Result<RollResult> State::roll_again(const world::World& world, std::uint64_t nonce) {
  if (save_mode == SaveMode::OneSave) return err("A one-save game cannot roll again.");
  std::uint64_t prev = rolls.empty() ? kGolden : rolls.back().mix;
  rolls.push_back(Roll{day, nonce, finalise(prev ^ splitmix_step(nonce))});
  std::uint64_t s = draw_seed();
  streams.reseed(s);
  std::int32_t year = year_of(day);
  bands::on_roll(world, *this, year, day);
  if (world.storms) sea::storms::on_roll(s, *world.storms, sea, year, day);
  return RollResult{nonce, day};
}

}  // namespace sim::state
