#include "missions/later.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include <boost/json.hpp>
#include <fmt/format.h>

#include "agency/review.hpp"
#include "core/num.hpp"
#include "boundary/game.hpp"
#include "day.hpp"
#include "era.hpp"
#include "firm/capital.hpp"
#include "history.hpp"
#include "house.hpp"
#include "house/open.hpp"
#include "house_rec.hpp"
#include "json/read.hpp"
#include "missions.hpp"
#include "missions/data_rec.hpp"
#include "population.hpp"
#include "save.hpp"
#include "settings.hpp"
#include "situations.hpp"
#include "world.hpp"

namespace sim::missions::later {

namespace {

constexpr std::string_view kFirstLine = "vantamere-world\n";
constexpr std::string_view kSaveMagic = "vantamere";
constexpr std::string_view kModeNames[] = {"historical", "bending", "freePlay"};

// The history mode as the key line writes it.
struct ModeIn {
  situations::Mode mode = situations::Mode::Historical;
  static Status read_json(json::In& in, ModeIn& out) {
    SIM_TRY(std::size_t i, json::read_choice(in, kModeNames));
    out.mode = static_cast<situations::Mode>(i);
    return {};
  }
};

// The key as the key line holds it: an object in any key order, or an array in this one.
struct KeyIn {
  static constexpr std::string_view kJsonName = "Key";
  std::string version;
  std::uint64_t seed = 0;
  std::int32_t day = 0;
  ModeIn mode;
  template <class F>
  void fields(F& f) {
    f("version", version);
    f("seed", seed);
    f("day", day);
    f("mode", mode);
  }
};

// Runs whole days until the state's day reaches `target` or `limit` days have run. A game
// that has ended (and does not go on) never reaches a later date.
Status run_days(const world::World& world, state::State& state, derived::Derived& derived,
                std::int32_t target, std::optional<std::uint32_t> limit) {
  for (std::uint32_t n = 0; state.day < target && (!limit || n < *limit); ++n) {
    if (state.ending.ended_on && state.ending.going_on == 0)
      return err("the game ends before the starting date, day {}", target);
    do {
      SIM_CHECK(day::tick(world, state, derived));
    } while (state.hour != 2);
  }
  return {};
}

// Reads a kept save and fits it to the world.
Result<save::Resumed> resume(const world::World& world, std::span<const std::uint8_t> bytes) {
  SIM_TRY(save::Loaded loaded, save::load_carried(bytes));
  return save::resumed(world, std::move(loaded.state), std::move(loaded.carry));
}

// A built row as the version digest reads it: a member the row lacks is left out, not null.
boost::json::value without_nulls(boost::json::value v) {
  if (v.is_object()) {
    boost::json::object out;
    for (auto& [k, m] : v.as_object())
      if (!m.is_null()) out.emplace(k, without_nulls(std::move(m)));
    return out;
  }
  if (v.is_array()) {
    for (auto& e : v.as_array()) e = without_nulls(std::move(e));
  }
  return v;
}

template <class Row>
boost::json::value rows(const std::vector<Row>& list) {
  boost::json::array out;
  out.reserve(list.size());
  for (const Row& r : list) out.push_back(without_nulls(era::to_json(r)));
  return out;
}

// Goods may hold an explicit null as their unit basis row, which the digest keeps apart
// from its absence.
boost::json::value goods(const std::vector<era::GoodRow>& list) {
  boost::json::array out = rows(list).as_array();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].unit_basis_row && !*list[i].unit_basis_row)
      out[i].as_object()["unitBasisRow"] = nullptr;
  return out;
}

// A sorted map of texts, fed with its pairs and no count.
template <class Map, class F>
void pairs(Digest& d, const Map& map, F&& feed_value) {
  d.byte('{');
  for (const auto& [k, v] : map) {  // std::map orders its keys byte-wise
    d.byte('"');
    d.length(k.size());
    d.bytes(k);
    feed_value(v);
  }
}

}  // namespace

std::string_view mode_name(situations::Mode mode) {
  const auto i = static_cast<std::size_t>(mode);
  return i < std::size(kModeNames) ? kModeNames[i] : std::string_view("historical");
}

std::string file_name(const Key& key) {
  return fmt::format("{}_{}_{}_{}.world", key.version, key.day, key.seed, mode_name(key.mode));
}

std::vector<std::uint8_t> file(const Key& key, std::span<const std::uint8_t> save) {
  boost::json::object line;
  line["version"] = key.version;
  line["seed"] = key.seed;
  line["day"] = key.day;
  line["mode"] = mode_name(key.mode);
  const std::string text = boost::json::serialize(line);
  std::vector<std::uint8_t> out(kFirstLine.size() + text.size() + 1 + save.size());
  std::uint8_t* at = out.data();
  std::memcpy(at, kFirstLine.data(), kFirstLine.size());
  at += kFirstLine.size();
  std::memcpy(at, text.data(), text.size());
  at += text.size();
  *at++ = '\n';
  if (!save.empty()) std::memcpy(at, save.data(), save.size());
  return out;
}

Result<Read> read(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kFirstLine.size() ||
      std::memcmp(bytes.data(), kFirstLine.data(), kFirstLine.size()) != 0)
    return err("not a kept world's file");
  const auto rest = bytes.subspan(kFirstLine.size());
  const auto nl = std::find(rest.begin(), rest.end(), std::uint8_t{'\n'});
  if (nl == rest.end()) return err("a kept world's file with no key");
  const std::size_t line = static_cast<std::size_t>(nl - rest.begin());
  const std::string_view text(reinterpret_cast<const char*>(rest.data()), line);
  auto key = json::from_text<KeyIn>(text);
  if (!key) return err("a kept world's key: {}", key.error().message);
  return Read{Key{std::move(key->version), key->seed, key->day, key->mode.mode},
              rest.subspan(line + 1)};
}

// ---- the version digest ----

void Digest::byte(std::uint8_t b) { h = (h ^ b) * 0x100000001b3ull; }

void Digest::bytes(std::string_view s) {
  for (char c : s) byte(static_cast<std::uint8_t>(c));
}

void Digest::length(std::uint64_t n) {
  for (int i = 0; i < 8; ++i) byte(static_cast<std::uint8_t>(n >> (8 * i)));
}

void Digest::number(double x) {
  byte('#');
  if (x == 0) x = 0;  // negative zero feeds as zero
  length(std::bit_cast<std::uint64_t>(x));
}

void Digest::value(const boost::json::value& v) {
  switch (v.kind()) {
    case boost::json::kind::null: byte('n'); return;
    case boost::json::kind::bool_: byte(v.get_bool() ? 't' : 'f'); return;
    case boost::json::kind::int64: number(static_cast<double>(v.get_int64())); return;
    case boost::json::kind::uint64: number(static_cast<double>(v.get_uint64())); return;
    case boost::json::kind::double_:
      // A number that is not finite is written, and so fed, as null.
      if (!std::isfinite(v.get_double())) {
        byte('n');
        return;
      }
      number(v.get_double());
      return;
    case boost::json::kind::string: {
      const auto& s = v.get_string();
      byte('"');
      length(s.size());
      bytes(std::string_view(s.data(), s.size()));
      return;
    }
    case boost::json::kind::array: {
      const auto& a = v.get_array();
      byte('[');
      length(a.size());
      for (const auto& e : a) value(e);
      return;
    }
    case boost::json::kind::object: object(v.get_object()); return;
  }
}

void Digest::object(const boost::json::object& o) {
  std::vector<const boost::json::key_value_pair*> members;
  members.reserve(o.size());
  for (const auto& m : o) members.push_back(&m);
  std::sort(members.begin(), members.end(), [](const auto* a, const auto* b) {
    return std::string_view(a->key()) < std::string_view(b->key());
  });
  byte('{');
  length(members.size());
  for (const auto* m : members) {
    byte('"');
    length(m->key().size());
    bytes(std::string_view(m->key()));
    value(m->value());
  }
}

std::string version(const era::Era& era, const settings::Settings& settings) {
  Digest d;
  d.object(era.era);
  d.value(boost::json::value(boost::json::array(era.foreign.begin(), era.foreign.end())));
  d.value(rows(era.provinces));
  d.value(rows(era.routes));
  d.value(goods(era.goods));
  d.value(rows(era.workshops));
  d.value(era.names);
  d.value(boost::json::value(boost::json::array(era.events.begin(), era.events.end())));
  auto text = [&](const std::string& t) {
    d.byte('"');
    d.length(t.size());
    d.bytes(t);
  };
  pairs(d, era.locale.zh, text);
  pairs(d, era.locale.en, text);
  pairs(d, era.people, [&](const boost::json::value& v) { d.value(v); });
  d.value(settings.to_json());
  return fmt::format("{:016x}", d.h);
}

// ---- the store ----

void Worlds::keep(const Key& key, std::vector<std::uint8_t> save) {
  std::erase_if(list, [&](const auto& p) { return p.first == key; });
  list.emplace_back(key, std::move(save));
}

Result<Key> Worlds::put_file(std::span<const std::uint8_t> bytes, std::string_view version) {
  SIM_TRY(Read r, read(bytes));
  if (r.key.version != version)
    return err("a kept world of another version ({}, the game's {}) is not opened",
               r.key.version, version);
  if (r.save.size() <= 16 ||
      std::memcmp(r.save.data(), kSaveMagic.data(), kSaveMagic.size()) != 0)
    return err("not a save of this game");
  keep(r.key, std::vector<std::uint8_t>(r.save.begin(), r.save.end()));
  return r.key;
}

const std::vector<std::uint8_t>* Worlds::find(const Key& key) const {
  for (const auto& [k, save] : list)
    if (k == key) return &save;
  return nullptr;
}

// ---- making a world ----

Result<bool> Making::run(std::uint32_t n) {
  SIM_CHECK(run_days(sim.world, sim.state, sim.derived, key.day, n));
  return sim.state.day >= key.day;
}

Result<std::vector<std::uint8_t>> Making::keep(Worlds& worlds) && {
  Making making = std::move(*this);  // consumed whatever the outcome
  const state::State& state = making.sim.state;
  if (state.day < making.key.day)
    return err("the world is on day {}, not yet its starting date's day {}", state.day,
               making.key.day);
  SIM_TRY(std::vector<std::uint8_t> save, save::saved(state, std::nullopt));
  std::vector<std::uint8_t> bytes = file(making.key, save);
  worlds.keep(making.key, std::move(save));
  return bytes;
}

// ---- opening at a later date ----

std::int32_t day(const world::World& world, const data::Plan& mission) {
  auto d = history::era_day(world, mission.date);
  return d ? *d : 0;
}

Result<std::pair<state::State, derived::Derived>> open(const world::World& world, const Key& key,
                                                        Worlds& worlds, ids::Mkt seat,
                                                        const data::Plan* mission) {
  const std::vector<std::uint8_t>* kept = worlds.find(key);
  if (!kept) {
    SIM_TRY(boundary::Opened o, boundary::Game::without_house(world, key.seed, key.mode));
    SIM_CHECK(run_days(world, o.state, o.derived, key.day, std::nullopt));
    SIM_TRY(std::vector<std::uint8_t> save, save::saved(o.state, std::nullopt));
    worlds.keep(key, std::move(save));
    kept = worlds.find(key);
    if (!kept) fatal("a world just kept is in the store");
  }
  SIM_TRY(save::Resumed r, resume(world, *kept));
  state::State& state = r.state;
  house::open::Options options;
  options.seat = seat;
  SIM_CHECK(house::open::open(world, state, options));
  if (mission) SIM_CHECK(missions::open_house(world, state, Mission{}));
  auto player = house::player_house(state);
  if (!player) return err("a mission needs the player's house");
  // The player's opening coin comes into being now, not at the era's first day: the
  // ledger's totals of coin created must count it, or its gaps report it as found coin.
  const std::size_t row = state.houses.list[player->i()].holder.i();
  if (row < state.holders.size()) {
    const std::int64_t coin = state.holders.coin[row];
    const std::size_t area = state.holders.area[row].i();
    if (area < state.area_totals.size()) state.area_totals[area].opening += coin;
    state.opening_coin += coin;
  }
  agency::review::open_house(world, state, *player);
  derived::Derived derived = derived::Derived::rebuild(world, state);
  return std::pair{std::move(r.state), std::move(derived)};
}

Result<std::optional<boost::json::value>> seats_on(const world::World& world, const Key& key,
                                                   const Worlds& worlds) {
  const std::vector<std::uint8_t>* kept = worlds.find(key);
  if (!kept) return std::optional<boost::json::value>{};
  SIM_TRY(save::Resumed r, resume(world, *kept));
  return std::optional<boost::json::value>{seats(world, r.state)};
}

boost::json::value seats(const world::World& world, const state::State& state) {
  boost::json::array list;
  const std::size_t provinces =
      std::min<std::size_t>(static_cast<std::size_t>(world.province_count), world.people.size());
  for (std::size_t m = 0; m < provinces; ++m) {
    if (!(world.people[m] > 0)) continue;
    const ids::Mkt market{static_cast<ids::Mkt::rep>(m)};
    boost::json::object seat;
    seat["market"] = static_cast<std::uint64_t>(m);
    const double people = population::pop_year(state, market).now;
    if (std::isfinite(people)) {
      double whole = std::floor(people);
      if (people - whole >= 0.5) whole += 1.0;
      seat["people"] = sat_i64(whole);
    } else {
      seat["people"] = nullptr;
    }
    seat["closed"] = situations::closed_with_holders(world, state, market, nullptr);
    // The merchants keep no households yet, so no house is named at any seat.
    seat["houses"] = boost::json::array();
    seat["agent"] = firm::capital::opening_patron(world, state, market);
    list.push_back(std::move(seat));
  }
  boost::json::object out;
  out["day"] = state.day;
  out["seats"] = std::move(list);
  return out;
}

}  // namespace sim::missions::later
