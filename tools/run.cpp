// The run command's program: reads an era from its files, opens a new game state on it,
// runs it for some days, saves it in the middle of a day, reads the save back and says
// what it did.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <fmt/format.h>

#include "day.hpp"
#include "day/carry.hpp"
#include "derived.hpp"
#include "era.hpp"
#include "era/bundle.hpp"
#include "ledger.hpp"
#include "save.hpp"
#include "state/open.hpp"
#include "world.hpp"

namespace {

int fail(const std::string& what) {
  std::fprintf(stderr, "run: %s\n", what.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path era_dir = argc > 1 ? argv[1] : "eras/sample";
  std::filesystem::path out = argc > 2 ? argv[2] : "build/sample.save";
  std::uint64_t seed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1;
  long days = argc > 4 ? std::strtol(argv[4], nullptr, 10) : 40;

  auto bundle = sim::era::bundle_dir(era_dir);
  if (!bundle) return fail(bundle.error().message);
  auto era = sim::era::Era::from_bundle(*bundle);
  if (!era) return fail(era.error().message);
  fmt::print("era {}: {} bytes of bundle; {} provinces, {} routes, {} goods, {} workshops, "
             "{} foreign states, {} era keys\n",
             era_dir.string(), bundle->size(), era->provinces.size(), era->routes.size(),
             era->goods.size(), era->workshops.size(), era->foreign.size(), era->era.size());

  auto world = sim::world::World::build(*era);
  if (!world) return fail(world.error().message);
  fmt::print("world: {} markets ({} provinces, {} abroad, {} counties), {} classes, {} goods, "
             "{} routes, {} money areas, {} holder rows\n",
             world->all_markets, world->province_count, world->market_count - world->province_count,
             world->county_count, world->class_count, world->goods.size(), world->routes.size(),
             world->area_count(), world->holder_rows);
  // A new game seats the player where the era says a new game starts.
  sim::house::open::Opening opening;
  auto seat = era->default_seat();
  if (!seat) return fail("the options name no seat, and the era names none for a new game");
  auto at = world->market_index.find(*seat);
  if (at == world->market_index.end()) return fail(fmt::format("the era's seat {} is no market", *seat));
  opening.seat = at->second;
  auto state = sim::state::open_mission(*world, seed, opening, std::nullopt);
  if (!state) return fail(state.error().message);
  fmt::print("new game, seed {}: day {}, hour {}, {} holder rows, {} random streams, "
             "opening coin {} wen in {} money areas\n",
             seed, state->day, state->hour, state->holders.size(), state->streams.names.size(),
             state->opening_coin, state->area_totals.size());

  for (const auto& h : state->houses.list)
    fmt::print("house {} \"{}\" at {}: {} kin, {} convoy(s)\n", h.id, h.name,
               world->market_names[h.seat.i()], h.kin.size(), h.convoys.size());

  auto derived = sim::derived::Derived::rebuild(*world, *state);
  const long ticks = days * 12 + 3;  // the save falls in the middle of a day
  for (long i = 0; i < ticks; ++i)
    if (auto r = sim::day::tick(*world, *state, derived); !r) return fail(r.error().message);
  fmt::print("ran {} double-hours: day {}, hour {} ({})\n", ticks, state->day, state->hour,
             sim::day::shichen_name(*world, state->hour));

  auto bytes = sim::save::saved(*state, sim::day::carry::take(*state, derived));
  if (!bytes) return fail(bytes.error().message);
  std::filesystem::create_directories(out.parent_path().empty() ? "." : out.parent_path());
  std::ofstream(out, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
  fmt::print("saved {} bytes to {}\n", bytes->size(), out.string());

  auto loaded = sim::save::load_carried(*bytes);
  if (!loaded) return fail(loaded.error().message);
  auto resumed = sim::save::resumed(*world, std::move(loaded->state), std::move(loaded->carry));
  if (!resumed) return fail(resumed.error().message);
  auto again = sim::save::saved(resumed->state, sim::day::carry::take(resumed->state, resumed->derived));
  bool same = again && *again == *bytes;
  fmt::print("loaded it back: {}; the books {}\n", same ? "the same game, byte for byte" : "DIFFERENT",
             sim::ledger::check(resumed->state) ? "balance" : "do not balance");
  return same ? 0 : 1;
}
