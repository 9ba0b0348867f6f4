// Kept worlds: the host names the world a later starting date needs, runs it forward from
// the era's first day in steps it controls, stores the file it is given, and hands the file
// back on a later start; the thread's store holds the worlds that games at those dates open
// from.
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include <boost/json.hpp>

#include "boundary/game.hpp"
#include "era.hpp"
#include "missions/later.hpp"
#include "settings.hpp"
#include "slots.hpp"
#include "vantamere.h"

namespace vantamere::lib {

namespace {

using sim::boundary::Game;
using sim::missions::later::Key;
using sim::missions::later::Making;

// What the world options name: the starting date, the seed and the history mode.
struct WorldOpts {
  std::string date;
  std::uint64_t seed = 1;
  sim::situations::Mode mode = sim::situations::Mode::Historical;
};

sim::Result<WorldOpts> world_opts(const sim::era::Era& era, const boost::json::value& options) {
  if (!options.is_object()) return sim::err("the options name no starting date and no scenario");
  const boost::json::object& o = options.as_object();
  WorldOpts out;
  std::optional<std::string> date;
  if (const auto* d = o.if_contains("date"); d && d->is_string()) date = std::string(d->as_string());
  if (!date) {
    if (const auto* m = o.if_contains("mission"); m && m->is_string()) {
      SIM_TRY(std::string opening, Game::mission_date(era, std::string_view(m->as_string())));
      date = std::move(opening);
    }
  }
  if (!date) return sim::err("the options name no starting date and no scenario");
  out.date = std::move(*date);
  // Only a whole number written as one counts: 2.0 and 1e3 read as floats and are not seeds.
  if (const auto* s = o.if_contains("seed")) {
    if (s->is_uint64()) out.seed = s->get_uint64();
    else if (s->is_int64() && s->get_int64() >= 0) out.seed = static_cast<std::uint64_t>(s->get_int64());
  }
  // A null mode counts as absent, as it does for a new game.
  if (const auto* m = o.if_contains("historyMode"); m && !m->is_null()) {
    auto mode = sim::boundary::mode_named(*m);
    if (!mode) return sim::err("invalid history mode: {}", mode.error().message);
    out.mode = *mode;
  }
  return out;
}

// The options read before the era, so that unreadable options fail whatever the bundle holds.
struct Asked {
  sim::era::Era era;
  WorldOpts opts;
};
sim::Result<Asked> asked(std::string_view bundle, std::string_view options_text) {
  SIM_TRY(boost::json::value options, json_in(options_text));
  SIM_TRY(sim::era::Era era, sim::era::Era::from_bundle(bundle));
  SIM_TRY(WorldOpts opts, world_opts(era, options));
  return Asked{std::move(era), std::move(opts)};
}

sim::Result<boost::json::value> world_key(std::string_view bundle, std::string_view options) {
  SIM_TRY(Asked a, asked(bundle, options));
  SIM_TRY(auto later, Game::later_world(a.era, a.opts.seed, a.opts.mode, a.opts.date, std::nullopt));
  if (std::holds_alternative<sim::boundary::FirstDay>(later)) return boost::json::value(nullptr);
  const sim::boundary::LaterWorld& lw = std::get<sim::boundary::LaterWorld>(later);
  const Key key{lw.version, lw.seed, lw.day, lw.mode};
  boost::json::object out;
  out["version"] = key.version;
  out["day"] = key.day;
  out["years"] = static_cast<double>(key.day) / 360.0;
  out["name"] = sim::missions::later::file_name(key);
  out["held"] = WORLDS.find(key) != nullptr;
  out["keep"] = 3;
  return boost::json::value(std::move(out));
}

boost::json::object progress(const Making& m) {
  boost::json::object out;
  out["day"] = m.sim.state.day;
  out["target"] = m.key.day;
  return out;
}

sim::Result<boost::json::value> world_begin(std::string_view bundle, std::string_view options) {
  SIM_TRY(Asked a, asked(bundle, options));
  SIM_TRY(Making making, Game::begin_world(a.era, a.opts.seed, a.opts.mode, a.opts.date, std::nullopt));
  making.sim.derived.threads = std::max<std::uint64_t>(THREADS, 1);
  MAKING = std::make_unique<Making>(std::move(making));
  return boost::json::value(progress(*MAKING));
}

// Runs the world being run; once at its target it is kept and its file goes to BYTES.
sim::Result<boost::json::value> world_run(std::uint32_t n) {
  if (!MAKING) return sim::err("no world is being run");
  SIM_TRY(bool done, MAKING->run(n));
  boost::json::object out = progress(*MAKING);
  if (!done) {
    out["done"] = false;
    out["bytes"] = 0;
    return boost::json::value(std::move(out));
  }
  std::unique_ptr<Making> finished = std::move(MAKING);
  SIM_TRY(std::vector<std::uint8_t> file, std::move(*finished).keep(WORLDS));
  SIM_TRY(std::int32_t length, answer_length(file.size()));
  BYTES = std::move(file);
  out["done"] = true;
  out["bytes"] = length;
  return boost::json::value(std::move(out));
}

sim::Result<boost::json::value> world_seats(std::string_view bundle, std::string_view options) {
  SIM_TRY(Asked a, asked(bundle, options));
  SIM_TRY(auto seats, Game::seats_at(a.era, a.opts.seed, a.opts.mode, a.opts.date, WORLDS));
  if (!seats) return boost::json::value(nullptr);
  return std::move(*seats);
}

sim::Result<boost::json::value> keep(std::string_view bundle, std::span<const std::uint8_t> file) {
  SIM_TRY(sim::era::Era era, sim::era::Era::from_bundle(bundle));
  // Files are made and handed back by hosts that know no settings but the defaults.
  const std::string version =
      sim::missions::later::version(era, sim::settings::Settings::defaults());
  SIM_TRY(Key key, WORLDS.put_file(file, version));
  boost::json::object out;
  out["seed"] = key.seed;
  out["day"] = key.day;
  out["mode"] = sim::missions::later::mode_name(key.mode);
  return boost::json::value(std::move(out));
}

}  // namespace

}  // namespace vantamere::lib

using namespace vantamere::lib;

extern "C" {

int32_t core_world_key(uint8_t* bundle, size_t bundle_len, uint8_t* options, size_t options_len) {
  Input b(bundle, bundle_len);
  Input o(options, options_len);
  return guarded([&] { return text_out(world_key(b.text(), o.text())); });
}

int32_t core_world_begin(uint8_t* bundle, size_t bundle_len, uint8_t* options,
                         size_t options_len) {
  Input b(bundle, bundle_len);
  Input o(options, options_len);
  return guarded([&] {
    MAKING.reset();  // the world run before is dropped even when this call fails
    return text_out(world_begin(b.text(), o.text()));
  });
}

int32_t core_world_run(uint32_t n) {
  return guarded([&] { return text_out(world_run(n)); });
}

int32_t core_world_seats(uint8_t* bundle, size_t bundle_len, uint8_t* options,
                         size_t options_len) {
  Input b(bundle, bundle_len);
  Input o(options, options_len);
  return guarded([&] { return text_out(world_seats(b.text(), o.text())); });
}

void core_world_stop(void) {
  guarded([] { MAKING.reset(); });
}

int32_t core_keep(uint8_t* bundle, size_t bundle_len, uint8_t* file, size_t file_len) {
  Input b(bundle, bundle_len);
  Input f(file, file_len);
  return guarded([&] { return text_out(keep(b.text(), f.bytes())); });
}

}  // extern "C"
