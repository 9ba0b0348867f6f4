// Kept worlds: the file and its key, the version of the world data, the store and its
// refusals, making a world by steps, and games opened at a later date from kept worlds.
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <cstdlib>
#include <fmt/format.h>
#include <string>
#include <vector>

#include "boundary/game.hpp"
#include "era.hpp"
#include "house.hpp"
#include "house_rec.hpp"
#include "missions/later.hpp"
#include "save.hpp"
#include "settings.hpp"
#include "../sample_world.hpp"

namespace sim::missions::later {
namespace t_later {

using situations::Mode;

constexpr const char* kLater = "1080-02-01";  // the sample era's later starting date
constexpr std::int32_t kLaterDay = 30;

std::vector<std::uint8_t> bytes_of(std::string_view s) { return {s.begin(), s.end()}; }
std::string text_of(std::span<const std::uint8_t> b) { return {b.begin(), b.end()}; }

std::string error_of(const Result<Read>& r) { return r ? std::string("read") : r.error().message; }

// A making of the sample era's later date, at its first day.
Making begun(std::uint64_t seed = 7, Mode mode = Mode::Historical) {
  auto m = boundary::Game::begin_world(testing::sample_era(), seed, mode, kLater, std::nullopt);
  if (!m) {
    ADD_FAILURE() << m.error().message;
    std::abort();
  }
  return std::move(*m);
}

// The sample era's later world, made once and kept: its file and its key.
struct Kept {
  std::vector<std::uint8_t> file;
  Key key;
};
const Kept& kept_world() {
  static const Kept kept = [] {
    Making m = begun();
    auto done = m.run(1000);
    if (!done || !*done) std::abort();
    Key key = m.key;
    Worlds store;
    auto file = std::move(m).keep(store);
    if (!file) std::abort();
    return Kept{std::move(*file), std::move(key)};
  }();
  return kept;
}

TEST(KeptWorldFile, NameAndHeadAreAsTheHostStoresThem) {
  EXPECT_EQ(file_name(Key{"ab12", 7, 3600, Mode::Bending}), "ab12_3600_7_bending.world");
  EXPECT_EQ(file_name(Key{"00ff", 18446744073709551615ull, -1, Mode::FreePlay}),
            "00ff_-1_18446744073709551615_freePlay.world");

  const std::vector<std::uint8_t> save = bytes_of("vantamere and the rest");
  const Key key{"0123456789abcdef", 7, 3600, Mode::Historical};
  const auto file_bytes = file(key, save);
  EXPECT_EQ(text_of(file_bytes),
            "vantamere-world\n"
            R"({"version":"0123456789abcdef","seed":7,"day":3600,"mode":"historical"})"
            "\nvantamere and the rest");
  auto r = read(file_bytes);
  ASSERT_TRUE(r) << r.error().message;
  EXPECT_EQ(r->key, key);
  EXPECT_EQ(text_of(r->save), "vantamere and the rest");

  // A version text that needs escaping goes through and back.
  const Key odd{"a\"b\\c\n", 1, 0, Mode::Bending};
  auto back = read(file(odd, save));
  ASSERT_TRUE(back) << back.error().message;
  EXPECT_EQ(back->key, odd);
}

TEST(KeptWorldFile, TheReaderTakesAnyKeyOrderAndRefusesWhatIsNoKeptWorld) {
  const std::string head = "vantamere-world\n";
  struct Case {
    std::string bytes;
    std::string want;  // "read", or the message
  };
  const Case cases[] = {
      {"vantamere-world", "not a kept world's file"},
      {"", "not a kept world's file"},
      {"vantamere-World\n{}\n", "not a kept world's file"},
      {head, "a kept world's file with no key"},
      {head + R"({"version":"v","seed":1,"day":2,"mode":"bending"})", "a kept world's file with no key"},
      {head + R"({"mode":"bending","extra":[1],"day":2,"seed":1,"version":"v"})" "\n", "read"},
      {head + R"( ["v", 1, 2, "freePlay"] )" "\n", "read"},
      {head + R"({"version":"v","seed":1,"day":2,"mode":"sideways"})" "\n",
       "a kept world's key: unknown variant `sideways`, expected one of `historical`, `bending`, "
       "`freePlay` at line 1 column 49"},
      {head + R"({"version":"v","seed":1,"day":2})" "\n",
       "a kept world's key: missing field `mode` at line 1 column 32"},
      {head + R"({"version":"v","seed":-1,"day":2,"mode":"bending"})" "\n", ""},
      {head + R"({"version":"v","seed":1,"day":4294967296,"mode":"bending"})" "\n", ""},
      {head + R"({"version":"v","seed":1,"seed":1,"day":2,"mode":"bending"})" "\n", ""},
      {head + R"({"version":"v","seed":1,"day":2,"mode":"bending"} x)" "\n", ""},
  };
  for (const Case& c : cases) {
    auto r = read(bytes_of(c.bytes));
    if (c.want.empty()) {
      // A fault the JSON reader words itself: only the prefix is ours.
      ASSERT_FALSE(r) << c.bytes;
      EXPECT_EQ(r.error().message.rfind("a kept world's key: ", 0), 0u) << r.error().message;
    } else {
      EXPECT_EQ(error_of(r), c.want) << c.bytes;
    }
  }
  auto empty = read(bytes_of(head + R"(["v",1,2,"bending"])" "\n"));
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->key, (Key{"v", 1, 2, Mode::Bending}));
  EXPECT_TRUE(empty->save.empty());
}

TEST(WorldVersion, FollowsTheDataAndTheSettingsOnly) {
  const era::Era& era = testing::sample_era();
  const settings::Settings defaults = settings::Settings::defaults();
  const std::string base = version(era, defaults);
  EXPECT_EQ(base.size(), 16u);
  EXPECT_EQ(base.find_first_not_of("0123456789abcdef"), std::string::npos) << base;
  EXPECT_EQ(version(era, defaults), base);

  // The era object's key order does not count; its contents do.
  era::Era reordered = era;
  boost::json::object flipped;
  for (auto it = era.era.end(); it != era.era.begin();) {
    --it;
    flipped.emplace(it->key(), it->value());
  }
  reordered.era = flipped;
  EXPECT_EQ(version(reordered, defaults), base);

  era::Era changed = era;
  changed.era["title"] = "Another Realm";
  EXPECT_NE(version(changed, defaults), base);

  era::Era text = era;
  ASSERT_FALSE(text.locale.en.empty());
  text.locale.en.begin()->second += "!";
  EXPECT_NE(version(text, defaults), base);

  era::Era row = era;
  ASSERT_FALSE(row.provinces.empty());
  row.provinces.front().people += 1;
  EXPECT_NE(version(row, defaults), base);

  era::Era rows = era;
  ASSERT_GE(rows.routes.size(), 2u);
  std::swap(rows.routes[0], rows.routes[1]);
  EXPECT_NE(version(rows, defaults), base);

  settings::Settings other = defaults;
  other.settings.days_per_year += 1;
  EXPECT_NE(version(era, other), base);
}

TEST(WorldVersion, TheDigestFeedsValuesByTheirForm) {
  auto of = [](const boost::json::value& v) {
    Digest d;
    d.value(v);
    return d.h;
  };
  // Numbers are fed as floats, whatever their written form; -0 as 0.
  EXPECT_EQ(of(boost::json::value(3)), of(boost::json::value(3.0)));
  EXPECT_EQ(of(boost::json::value(std::uint64_t{3})), of(boost::json::value(3.0)));
  EXPECT_EQ(of(boost::json::value(-0.0)), of(boost::json::value(0.0)));
  EXPECT_NE(of(boost::json::value(1.0)), of(boost::json::value(true)));
  EXPECT_NE(of(boost::json::value("1")), of(boost::json::value(1)));
  // Lengths keep lists and texts apart where their bytes alone would not.
  EXPECT_NE(of(boost::json::parse(R"(["ab", "c"])")), of(boost::json::parse(R"(["a", "bc"])")));
  EXPECT_EQ(of(boost::json::parse(R"({"b": 1, "a": [null]})")),
            of(boost::json::parse(R"({"a": [null], "b": 1})")));
  // A key that is a prefix of another sorts first.
  EXPECT_NE(of(boost::json::parse(R"({"a": 1, "ab": 2})")),
            of(boost::json::parse(R"({"a": 2, "ab": 1})")));

  // The bytes of a small value, fed by hand: "{", count 1, "\"", length 1, "a", "t".
  Digest by_hand;
  for (std::uint8_t b : {std::uint8_t{'{'}, std::uint8_t{1}}) by_hand.byte(b);
  for (int i = 0; i < 7; ++i) by_hand.byte(0);
  by_hand.byte('"');
  by_hand.byte(1);
  for (int i = 0; i < 7; ++i) by_hand.byte(0);
  by_hand.byte('a');
  by_hand.byte('t');
  EXPECT_EQ(of(boost::json::parse(R"({"a": true})")), by_hand.h);
}

TEST(KeptWorlds, TheStoreRefusesBadFilesAndChangesNothing) {
  const Kept& k = kept_world();
  const std::string v = k.key.version;
  auto with_key = [&](const std::string& line, std::string_view save) {
    return bytes_of("vantamere-world\n" + line + "\n" + std::string(save));
  };
  const std::string key_line =
      fmt::format(R"({{"version":"{}","seed":7,"day":30,"mode":"historical"}})", v);
  auto r = read(k.file);
  ASSERT_TRUE(r);
  const std::string real_save = text_of(r->save);
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    std::string want;
  };
  const std::vector<Case> cases = {
      {"bad header", bytes_of("vantamere-save\n" + key_line + "\n" + real_save),
       "not a kept world's file"},
      {"no key line", bytes_of("vantamere-world\n" + key_line), "a kept world's file with no key"},
      {"wrong key", with_key(R"({"version":"x","seed":"7"})", real_save), ""},
      {"wrong version",
       with_key(R"({"version":"0000000000000000","seed":7,"day":30,"mode":"historical"})",
                real_save),
       fmt::format("a kept world of another version (0000000000000000, the game's {}) is not opened",
                   v)},
      {"truncated save", with_key(key_line, real_save.substr(0, 16)), "not a save of this game"},
      {"no save", with_key(key_line, ""), "not a save of this game"},
      {"another file", with_key(key_line, "this is not any save at all"), "not a save of this game"},
  };
  Worlds store;
  store.keep(Key{"other", 1, 2, Mode::Bending}, bytes_of("held"));
  const auto before = store.list;
  for (const Case& c : cases) {
    auto put = store.put_file(c.bytes, v);
    ASSERT_FALSE(put) << c.what;
    if (c.want.empty())
      EXPECT_EQ(put.error().message.rfind("a kept world's key: ", 0), 0u) << put.error().message;
    else
      EXPECT_EQ(put.error().message, c.want) << c.what;
    EXPECT_EQ(store.list, before) << c.what;
  }

  // The real file is stored under its key, once however often it is stored, and last.
  auto put = store.put_file(k.file, v);
  ASSERT_TRUE(put) << put.error().message;
  EXPECT_EQ(*put, k.key);
  store.keep(Key{"third", 1, 2, Mode::Bending}, bytes_of("held"));
  ASSERT_TRUE(store.put_file(k.file, v));
  ASSERT_EQ(store.list.size(), 3u);
  EXPECT_EQ(store.list.back().first, k.key);
  EXPECT_EQ(text_of(store.list.back().second), real_save);
  EXPECT_EQ(store.list.front().first.version, "other");
}

TEST(MakingAWorld, RunsByStepsToItsTargetAndIsKept) {
  Making m = begun();
  EXPECT_EQ(m.key.day, kLaterDay);
  EXPECT_EQ(m.key.seed, 7u);
  EXPECT_EQ(m.key.version, version(testing::sample_era(), m.sim.world.settings));
  EXPECT_EQ(m.sim.state.day, 0);
  EXPECT_TRUE(house::player_house(m.sim.state) == std::nullopt) << "no player's house";

  auto none = m.run(0);
  ASSERT_TRUE(none);
  EXPECT_FALSE(*none);
  EXPECT_EQ(m.sim.state.day, 0);

  auto some = m.run(10);
  ASSERT_TRUE(some) << some.error().message;
  EXPECT_FALSE(*some);
  EXPECT_EQ(m.sim.state.day, 10);
  EXPECT_EQ(m.sim.state.hour, 2);

  // Kept too early: refused, and the making is gone with the store untouched.
  {
    Making early = begun();
    ASSERT_TRUE(early.run(3));
    Worlds store;
    auto kept = std::move(early).keep(store);
    ASSERT_FALSE(kept);
    EXPECT_EQ(kept.error().message, "the world is on day 3, not yet its starting date's day 30");
    EXPECT_TRUE(store.list.empty());
  }

  auto done = m.run(1000);  // stops at the target, not after 1000 days
  ASSERT_TRUE(done) << done.error().message;
  EXPECT_TRUE(*done);
  EXPECT_EQ(m.sim.state.day, kLaterDay);
  auto again = m.run(5);
  ASSERT_TRUE(again && *again);
  EXPECT_EQ(m.sim.state.day, kLaterDay) << "a making at its target runs no more";

  const Key key = m.key;
  auto save = save::saved(m.sim.state, std::nullopt);
  ASSERT_TRUE(save) << save.error().message;
  Worlds store;
  auto file_bytes = std::move(m).keep(store);
  ASSERT_TRUE(file_bytes) << file_bytes.error().message;
  auto r = read(*file_bytes);
  ASSERT_TRUE(r) << r.error().message;
  EXPECT_EQ(r->key, key);
  EXPECT_EQ(text_of(r->save), text_of(*save)) << "the file holds the state's own save";
  ASSERT_EQ(store.list.size(), 1u);
  EXPECT_EQ(store.list[0].first, key);
  EXPECT_EQ(store.list[0].second, *save);
}

TEST(MakingAWorld, AWorldWhoseGameHasEndedNeverReachesItsDate) {
  Making m = begun();
  m.sim.state.ending.ended_on = 0;
  for (int i = 0; i < 2; ++i) {
    auto r = m.run(1);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().message, "the game ends before the starting date, day 30");
  }
  EXPECT_EQ(m.sim.state.day, 0);
  // Play that goes on after the end still runs.
  m.sim.state.ending.going_on = 1;
  auto on = m.run(1);
  ASSERT_TRUE(on) << on.error().message;
  EXPECT_EQ(m.sim.state.day, 1);
}

TEST(MakingAWorld, TheThreadCountChangesNothing) {
  Making one = begun();
  Making four = begun();
  four.sim.derived.threads = 4;
  ASSERT_TRUE(one.run(12));
  ASSERT_TRUE(four.run(12));
  auto a = save::saved(one.sim.state, std::nullopt);
  auto b = save::saved(four.sim.state, std::nullopt);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(*a, *b);
}

// A game opened at a later date from the file the host kept is the game that opens when the
// world is made on the spot; and the second opening reads the world the first one kept.
TEST(LaterGame, OpensFromAKeptWorldAsFromOneRunInProcess) {
  const era::Era& era = testing::sample_era();
  const Kept& k = kept_world();
  const boundary::SeatChoice seat{std::string(*era.default_seat()), false};
  auto open = [&](Worlds& store) {
    return boundary::Game::open(era, 7, seat, Mode::Historical,
                                house::open::Opening::DistantTrader, std::nullopt,
                                std::string(kLater), store, std::nullopt);
  };
  Worlds from_file;
  ASSERT_TRUE(from_file.put_file(k.file, k.key.version));
  auto kept_game = open(from_file);
  ASSERT_TRUE(kept_game) << kept_game.error().message;

  Worlds empty;
  auto made_game = open(empty);
  ASSERT_TRUE(made_game) << made_game.error().message;
  ASSERT_EQ(empty.list.size(), 1u) << "the world made on the spot is kept";
  EXPECT_EQ(empty.list[0].first, k.key);
  EXPECT_EQ(empty.list[0].second, from_file.list[0].second);

  const state::State& s = kept_game->sim.state;
  EXPECT_EQ(s.day, kLaterDay);
  auto player = house::player_house(s);
  ASSERT_TRUE(player);
  EXPECT_EQ(kept_game->sim.world.market_names[s.houses.list[player->i()].seat.i()], seat.name);
  auto a = save::saved(s, std::nullopt);
  auto b = save::saved(made_game->sim.state, std::nullopt);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(*a, *b);

  // The player's opening coin is counted as created coin, as at the first day.
  const std::uint32_t row = s.houses.list[player->i()].holder.i();
  Worlds again = from_file;
  auto state_of_world = save::load_carried(again.list[0].second);
  ASSERT_TRUE(state_of_world);
  EXPECT_EQ(s.opening_coin - state_of_world->state.opening_coin, s.holders.coin[row]);

  // A different seed asks for another world.
  auto other = boundary::Game::open(era, 8, seat, Mode::Historical,
                                    house::open::Opening::DistantTrader, std::nullopt,
                                    std::string(kLater), again, std::nullopt);
  ASSERT_TRUE(other) << other.error().message;
  EXPECT_EQ(again.list.size(), 2u);
}

TEST(LaterGame, SeatsAreListedOnlyFromAKeptWorld) {
  const era::Era& era = testing::sample_era();
  const Kept& k = kept_world();
  Worlds store;
  auto none = boundary::Game::seats_at(era, 7, Mode::Historical, kLater, store);
  ASSERT_TRUE(none) << none.error().message;
  EXPECT_FALSE(*none);
  ASSERT_TRUE(store.put_file(k.file, k.key.version));
  auto seats = boundary::Game::seats_at(era, 7, Mode::Historical, kLater, store);
  ASSERT_TRUE(seats) << seats.error().message;
  ASSERT_TRUE(*seats);
  const auto& view = (*seats)->as_object();
  EXPECT_EQ(view.at("day").as_int64(), kLaterDay);
  const auto& list = view.at("seats").as_array();
  ASSERT_FALSE(list.empty());
  const world::World& w = testing::sample_world();
  std::size_t peopled = 0;
  for (std::size_t m = 0; m < w.province_count; ++m) peopled += w.people[m] > 0;
  EXPECT_EQ(list.size(), peopled);
  const auto& first = list.front().as_object();
  EXPECT_EQ(boost::json::serialize(first).rfind(R"({"market":)", 0), 0u);

  // A damaged kept save gives the loader's message.
  Worlds damaged;
  std::vector<std::uint8_t> bad(k.file.begin(), k.file.end() - 64);  // its save cut short
  ASSERT_TRUE(damaged.put_file(bad, k.key.version));
  auto broken = boundary::Game::seats_at(era, 7, Mode::Historical, kLater, damaged);
  EXPECT_FALSE(broken);
  // The first day has no seats view.
  auto first_day = boundary::Game::seats_at(era, 7, Mode::Historical, "1080-01-01", store);
  ASSERT_TRUE(first_day);
  EXPECT_FALSE(*first_day);
}

}  // namespace t_later
}  // namespace sim::missions::later
