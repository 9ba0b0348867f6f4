// Opening a new game or loading a saved one into the thread's open-game slot, saving it,
// driving it by ticks and days, passing it orders and named requests, and handing out its
// clock and journal. Each function translates the host's buffers into one operation of the
// open game and its outcome into the answer buffers; nothing changes but ERROR when the
// operation fails.
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <boost/json.hpp>

#include "boundary/game.hpp"
#include "day/carry.hpp"
#include "era.hpp"
#include "save.hpp"
#include "slots.hpp"
#include "state.hpp"
#include "vantamere.h"

namespace vantamere::lib {

namespace {

using sim::boundary::Game;

// The release that wrote each older save format.
struct Release {
  std::uint32_t format;
  const char* name;
};
constexpr Release kReleases[] = {
    {28, "0.1.0"},  {37, "0.1.1"},
    {40, "0.1.2"},  {50, "0.1.3"},
    {54, "0.1.4\u20130.1.9"},  {55, "0.1.10"},
    {56, "0.1.11\u20130.1.12"}, {57, "0.1.14"},
    {58, "0.1.15"}, {59, "0.1.16"},
    {60, "0.2.0"},  {61, "0.2.1"},
    {63, "0.3.0"},
};

const boost::json::value* member(const boost::json::value& v, std::string_view key) {
  if (!v.is_object()) return nullptr;
  return v.as_object().if_contains(key);
}

// A choice read by name: its default when the key is absent or null.
template <class E>
sim::Result<E> named_option(const boost::json::value& options, std::string_view key, E fallback,
                            sim::Result<E> (*read)(const boost::json::value&),
                            std::string_view what) {
  const boost::json::value* v = member(options, key);
  if (!v || v->is_null()) return fallback;
  auto r = read(*v);
  if (!r) return sim::err("invalid {}: {}", what, r.error().message);
  return r;
}

std::optional<std::string> string_option(const boost::json::value& options, std::string_view key) {
  const boost::json::value* v = member(options, key);
  if (!v || !v->is_string()) return std::nullopt;
  return std::string(v->as_string());
}

bool true_option(const boost::json::value& options, std::string_view key) {
  const boost::json::value* v = member(options, key);
  return v && v->is_bool() && v->as_bool();
}

// The new game as the options say, ready to install (forgiving start done).
sim::Result<std::unique_ptr<Game>> new_game(std::string_view bundle, std::uint32_t seed,
                                            std::string_view options_text) {
  SIM_TRY(boost::json::value options, json_in(options_text));
  SIM_TRY(sim::era::Era era, sim::era::Era::from_bundle(bundle));
  std::optional<std::string> seat = string_option(options, "seat");
  if (!seat) {
    if (auto d = era.default_seat()) seat = std::string(*d);
  }
  if (!seat) return sim::err("the options name no seat, and the era names none for a new game");

  using sim::house::open::Opening;
  using sim::situations::Mode;
  sim::Result<Game> opened = sim::err_text("");
  bool one_save = false;
  if (!options.is_object()) {
    opened = Game::new_with_opening(era, seed, sim::boundary::SeatChoice{*seat, false},
                                    Mode::Historical, Opening::DistantTrader);
  } else {
    SIM_TRY(Mode mode, named_option<Mode>(options, "historyMode", Mode::Historical,
                                          &sim::boundary::mode_named, "history mode"));
    one_save = true_option(options, "oneSave");
    SIM_TRY(Opening opening,
            named_option<Opening>(options, "opening", Opening::DistantTrader,
                                  &sim::boundary::opening_named, "merchant opening"));
    const std::optional<std::string> mission = string_option(options, "mission");
    const std::optional<std::string> date = string_option(options, "date");
    const bool free_play = true_option(options, "freePlay");
    if (mission)
      opened = Game::open_mission(era, seed, mode, *mission, date, WORLDS, std::nullopt);
    else if (date)
      opened = Game::open(era, seed, sim::boundary::SeatChoice{*seat, free_play}, mode, opening,
                          std::nullopt, date, WORLDS, std::nullopt);
    else
      opened = Game::new_with_opening(era, seed, sim::boundary::SeatChoice{*seat, free_play},
                                      mode, opening);
  }
  if (!opened) return std::move(opened).fail();
  auto game = std::make_unique<Game>(std::move(*opened));
  if (one_save) game->sim.state.save_mode = sim::state::SaveMode::OneSave;
  Game::forgiving_start(*game);
  return game;
}

// Runs the open game by n ticks or days: the count run, with PAUSE following the run.
std::int32_t drive(std::uint32_t n, bool days) {
  auto game = open_game();
  if (!game) return fail(game.error().message);
  auto report = (*game)->run(n, days);
  if (!report) return fail(report.error().message);
  PAUSE = report->paused;
  const std::uint32_t ran = days ? report->days : report->ticks;
  // A run of more than 2^31 - 1 steps cannot be answered as a count; the game would have
  // to run for millions of years to reach it, so the count is held at the largest.
  return static_cast<std::int32_t>(
      std::min<std::uint32_t>(ran, static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())));
}

}  // namespace

}  // namespace vantamere::lib

using namespace vantamere::lib;

extern "C" {

int32_t core_new(uint8_t* bundle, size_t bundle_len, uint32_t seed, uint8_t* options,
                 size_t options_len) {
  Input b(bundle, bundle_len);
  Input o(options, options_len);
  return guarded([&]() -> int32_t {
    auto game = new_game(b.text(), seed, o.text());
    if (!game) {
      fail(game.error().message);
      return 1;
    }
    play(std::move(*game));
    return 0;
  });
}

int32_t core_load(uint8_t* bundle, size_t bundle_len, uint8_t* save, size_t save_len) {
  Input b(bundle, bundle_len);
  Input s(save, save_len);
  return guarded([&] {
    auto era = sim::era::Era::from_bundle(b.text());
    if (!era) return fail(era.error().message);
    auto loaded = sim::boundary::Game::load(*era, s.bytes());
    if (!loaded) return fail(loaded.error().message);
    boost::json::object answer;
    answer["version"] = loaded->second;
    answer["current"] = sim::save::kSaveFormat;
    // The answer is written before the game is installed, so that a failure to answer
    // leaves the game that was open.
    std::int32_t n = text_out(boost::json::value(std::move(answer)));
    if (n >= 0) play(std::make_unique<sim::boundary::Game>(std::move(loaded->first)));
    return n;
  });
}

int32_t core_save(void) {
  return guarded([] {
    auto game = open_game();
    if (!game) return fail(game.error().message);
    const sim::Sim& s = (*game)->sim;
    auto bytes = sim::save::saved(s.state, sim::day::carry::take(s.state, s.derived));
    if (!bytes) return fail(bytes.error().message);
    auto n = answer_length(bytes->size());
    if (!n) return fail(n.error().message);
    BYTES = std::move(*bytes);
    return *n;
  });
}

int32_t core_save_release(uint32_t format) {
  return guarded([&] {
    boost::json::value name = nullptr;
    for (const Release& r : kReleases)
      if (r.format == format) name = r.name;
    return text_out(name);
  });
}

int32_t core_act(uint8_t* request, size_t request_len) {
  Input r(request, request_len);
  return guarded([&] {
    auto req = json_in(r.text());
    if (!req) return fail(req.error().message);
    auto game = open_game();
    if (!game) return fail(game.error().message);
    std::string house = "player";
    boost::json::value order = nullptr;
    if (req->is_object()) {
      const boost::json::object& o = req->as_object();
      if (const auto* h = o.if_contains("house"); h && h->is_string()) house = h->as_string();
      if (const auto* x = o.if_contains("order")) order = *x;
    }
    return text_out((*game)->act(house, order));
  });
}

int32_t core_call(uint8_t* request, size_t request_len) {
  Input r(request, request_len);
  return guarded([&] {
    auto req = json_in(r.text());
    if (!req) return fail(req.error().message);
    auto game = open_game();
    if (!game) return fail(game.error().message);
    std::string name;
    boost::json::value args = nullptr;
    if (req->is_object()) {
      const boost::json::object& o = req->as_object();
      if (const auto* m = o.if_contains("m"); m && m->is_string()) name = m->as_string();
      if (const auto* a = o.if_contains("a")) args = *a;
    }
    return text_out((*game)->call(name, args));
  });
}

int32_t core_tick(uint32_t n) {
  return guarded([&] { return drive(n, false); });
}

int32_t core_run(uint32_t n) {
  return guarded([&] { return drive(n, true); });
}

int32_t core_paused(void) {
  return guarded([] { return PAUSE ? 1 : 0; });
}

uint32_t core_clock(void) {
  return guarded([]() -> uint32_t {
    constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();
    if (!PLAY) return kNone;
    const sim::state::State& s = PLAY->sim.state;
    const int64_t clock = static_cast<int64_t>(s.day) * 12 + s.hour;
    if (clock < 0 || clock >= static_cast<int64_t>(kNone)) return kNone;
    return static_cast<uint32_t>(clock);
  });
}

int32_t core_take_log(void) {
  return guarded([] {
    auto game = open_game();
    if (!game) return fail(game.error().message);
    std::vector<boost::json::value>& journal = (*game)->journal;
    boost::json::array entries(journal.begin(), journal.end());
    const std::int32_t n = text_out(boost::json::value(std::move(entries)));
    // Entries that could not be handed out stay for the next call.
    if (n >= 0) journal.clear();
    return n;
  });
}

void core_pass_events(int32_t on) {
  guarded([&] {
    if (PLAY) PLAY->pass_events = on != 0;
  });
}

}  // extern "C"
