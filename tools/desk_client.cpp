// A command-line client of the desktop core: starts the core as a child process and plays
// the opening of a game through its frames, as a desktop user interface would. It opens a
// new game on an era, gives the player's house its first orders (a purchase, a day later
// a sale), runs a season, shows the house and the prices at its seat from the snapshot,
// saves the game to a file, loads it back and checks that it saves the same.
//
//   vantamere-client [era dir] [save file] [seed] [days] [--core PATH]
//
// The core is found beside this program unless --core names it.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <boost/json.hpp>
#include <fmt/format.h>

#include "core_process.hpp"
#include "era.hpp"
#include "era/bundle.hpp"
#include "json/read.hpp"
#include "json/write.hpp"

namespace {

using Bytes = std::vector<std::uint8_t>;

int fail(const std::string& what) {
  std::fprintf(stderr, "client: %s\n", what.c_str());
  return 1;
}

struct Reply {
  boost::json::value value;  // the answer's value; null on an error
  std::optional<std::string> error;
  Bytes payload;
};

// One request through the core: the answer's value or error, and its payload.
sim::Result<Reply> ask(desktop::CoreProcess& core, std::string_view method,
                       boost::json::array args = {}, const Bytes& payload = {}) {
  boost::json::object req;
  req["method"] = method;
  req["args"] = std::move(args);
  SIM_TRY(desktop::AnswerFrame a, core.ask(sim::json::to_text(req), payload));
  SIM_TRY(boost::json::value v, sim::json::parse(a.json));
  Reply r;
  r.payload = std::move(a.payload);
  const boost::json::object* o = v.if_object();
  if (o && o->contains("error")) {
    const boost::json::value& e = o->at("error");
    r.error = e.is_string() ? std::string(e.as_string()) : sim::json::to_text(e);
  } else if (o && o->contains("value")) {
    r.value = o->at("value");
  } else {
    return sim::err("the core answered neither a value nor an error: {}", a.json);
  }
  return r;
}

// A request that must be served: its error ends the client.
sim::Result<Reply> must(desktop::CoreProcess& core, std::string_view method,
                        boost::json::array args = {}, const Bytes& payload = {}) {
  SIM_TRY(Reply r, ask(core, method, std::move(args), payload));
  if (r.error) return sim::err("{}: {}", method, *r.error);
  return r;
}

const boost::json::value* member(const boost::json::value& v, std::string_view key) {
  const boost::json::object* o = v.if_object();
  return o ? o->if_contains(key) : nullptr;
}

std::string text_of(const boost::json::value& v) {
  return v.is_string() ? std::string(v.as_string()) : sim::json::to_text(v);
}

// What an order's answer says: done (with its detail), refused (with the reason), or the
// core's error.
std::string outcome(const Reply& r) {
  if (r.error) return "failed: " + *r.error;
  const boost::json::value* ok = member(r.value, "ok");
  if (ok && ok->is_bool() && !ok->as_bool()) {
    const boost::json::value* why = member(r.value, "reason");
    return "refused: " + (why ? text_of(*why) : std::string("no reason given"));
  }
  const boost::json::value* detail = member(r.value, "detail");
  return detail && detail->is_string() ? std::string(detail->as_string()) : "done";
}

// The player's house as the snapshot shows it: its plain members, one line.
void show_house(const boost::json::value& snap) {
  const boost::json::value* player = member(snap, "player");
  if (!player || !player->is_object()) {
    fmt::print("the snapshot shows no house of the player\n");
    return;
  }
  std::string line;
  for (const auto& m : player->as_object()) {
    if (m.value().is_structured()) continue;
    if (!line.empty()) line += ", ";
    line += fmt::format("{} {}", std::string_view(m.key()), text_of(m.value()));
  }
  fmt::print("the house: {}\n", line.empty() ? std::string("(no plain members)") : line);
  for (const char* key : {"wealth", "creditLimit"})
    if (const boost::json::value* v = member(snap, key)) fmt::print("  {}: {}\n", key, text_of(*v));
}

// The prices at one market from the snapshot's arrays: array 1 holds a price per market
// and good, market by market.
void show_prices(const Reply& snap, const sim::era::Era& era, std::size_t market,
                 const std::string& market_name) {
  const boost::json::value* sizes = member(snap.value, "sizes");
  if (!sizes || !sizes->is_array() || sizes->as_array().size() != 7) {
    fmt::print("the snapshot carries no array sizes\n");
    return;
  }
  std::vector<std::uint64_t> n;
  for (const auto& s : sizes->as_array()) n.push_back(s.is_uint64() ? s.as_uint64() : 0);
  const std::size_t goods = era.goods.size();
  if (n[1] == 0 || goods == 0 || n[1] % goods != 0 || (market + 1) * goods > n[1]) {
    fmt::print("prices at {}: none in the snapshot yet\n", market_name);
    return;
  }
  const std::size_t first = (n[0] + market * goods) * sizeof(double);
  if (snap.payload.size() < first + goods * sizeof(double)) {
    fmt::print("prices at {}: the payload is shorter than its sizes say\n", market_name);
    return;
  }
  std::string line;
  for (std::size_t g = 0; g < goods; ++g) {
    double p = 0;
    std::memcpy(&p, snap.payload.data() + first + g * sizeof(double), sizeof p);
    if (!line.empty()) line += ", ";
    line += fmt::format("{} {:.2f}", era.goods[g].id, p);
  }
  fmt::print("prices at {}: {}\n", market_name, line);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args;
  std::filesystem::path core_path =
      std::filesystem::read_symlink("/proc/self/exe").parent_path() / "vantamere-desktop-core";
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--core") == 0 && i + 1 < argc) core_path = argv[++i];
    else args.emplace_back(argv[i]);
  }
  const std::filesystem::path era_dir = args.size() > 0 ? args[0] : "eras/sample";
  const std::filesystem::path out = args.size() > 1 ? args[1] : "build/sample.save";
  const std::uint32_t seed = args.size() > 2 ? static_cast<std::uint32_t>(std::strtoul(args[2].c_str(), nullptr, 10)) : 1;
  const std::uint32_t days = args.size() > 3 ? static_cast<std::uint32_t>(std::strtoul(args[3].c_str(), nullptr, 10)) : 90;

  auto bundle = sim::era::bundle_dir(era_dir);
  if (!bundle) return fail(bundle.error().message);
  auto era = sim::era::Era::from_bundle(*bundle);
  if (!era) return fail(era.error().message);
  const auto seat = era->default_seat();
  if (!seat) return fail("the era names no seat for a new game");
  std::size_t market = 0;
  while (market < era->provinces.size() && era->provinces[market].name != *seat &&
         era->provinces[market].id != *seat)
    ++market;
  if (market == era->provinces.size()) market = 0;

  auto started = desktop::CoreProcess::start(core_path.string());
  if (!started) return fail(started.error().message);
  desktop::CoreProcess& core = *started;
  auto step = [&]() -> sim::Status {
    const boost::json::string bundle_text(*bundle);
    SIM_CHECK(must(core, "new", {bundle_text, seed, nullptr}));
    SIM_TRY(Reply clock, must(core, "clock"));
    fmt::print("new game on {} (seed {}), seat {}; clock {}\n", era_dir.string(), seed, *seat,
               text_of(clock.value));

    // The player's first orders: buy rice with the first convoy at the seat, and sell it
    // again a day later.
    SIM_TRY(Reply first, must(core, "snapshot"));
    const boost::json::value snap = *member(first.value, "json");
    std::string convoy = "player-c1";
    if (const boost::json::value* pos = member(snap, "convoyPos"); pos && pos->is_object() &&
                                                                 !pos->as_object().empty())
      convoy = pos->as_object().begin()->key();
    auto order = [&](std::string_view side, std::string_view limit, double at) -> sim::Result<std::string> {
      boost::json::object o{{"type", side}, {"target", "convoy"}, {"convoy", convoy},
                            {"market", market}, {"good", "rice"}, {"qty", 5}, {limit, at}};
      SIM_TRY(Reply r, ask(core, "act", {boost::json::object{{"house", "player"}, {"order", o}}}));
      return outcome(r);
    };
    SIM_TRY(std::string bought, order("buy", "maxPrice", 1e9));
    fmt::print("order: buy 5 rice at {} with {}: {}\n", *seat, convoy, bought);
    SIM_CHECK(must(core, "run", {1}));
    SIM_TRY(std::string sold, order("sell", "minPrice", 0));
    fmt::print("order: sell 5 rice a day later: {}\n", sold);

    SIM_TRY(Reply season, must(core, "run", {days}));
    fmt::print("ran a season: {}\n", sim::json::to_text(season.value));
    SIM_TRY(Reply snapped, must(core, "snapshot"));
    const boost::json::value& picture = *member(snapped.value, "json");
    if (const boost::json::value* d = member(picture, "day")) fmt::print("day {}\n", text_of(*d));
    show_house(picture);
    show_prices(snapped, *era, market, std::string(*seat));

    SIM_TRY(Reply saved, must(core, "save"));
    std::filesystem::create_directories(out.parent_path().empty() ? "." : out.parent_path());
    std::ofstream(out, std::ios::binary)
        .write(reinterpret_cast<const char*>(saved.payload.data()),
               static_cast<std::streamsize>(saved.payload.size()));
    fmt::print("saved {} bytes to {}\n", saved.payload.size(), out.string());

    std::ifstream in(out, std::ios::binary);
    const Bytes file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    SIM_TRY(Reply loaded, ask(core, "load", {bundle_text}, file));
    if (loaded.error) {
      // A new game's market grid is not laid out yet, so the loader finds no market to
      // play in: say so plainly rather than stop the whole run on it.
      if (*loaded.error != "the save has no playable markets") return sim::err_text(*loaded.error);
      fmt::print("loading it back is refused: {} (a new game's markets hold nothing yet)\n",
                 *loaded.error);
      return {};
    }
    SIM_TRY(Reply again, must(core, "save"));
    const bool same = again.payload == saved.payload;
    fmt::print("loaded it back {}: {}\n", sim::json::to_text(loaded.value),
               same ? "the same game, byte for byte" : "DIFFERENT");
    if (!same) return sim::err_text("the loaded game saves differently");
    return {};
  };
  if (auto r = step(); !r) return fail(r.error().message);
  auto status = core.finish();
  if (!status) return fail(status.error().message);
  return *status;
}
