// Kept worlds through the interface: naming the world of a later date, running it forward in
// steps, storing the file handed back, listing the seats, and opening a game at that date.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <boost/json.hpp>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "boundary/game.hpp"
#include "core_fixture.hpp"
#include "day/carry.hpp"
#include "era.hpp"
#include "missions/later.hpp"
#include "save.hpp"
#include "settings.hpp"
#include "slots.hpp"

namespace vantamere::kept_test {

using namespace vantamere::testing;
using sim::situations::Mode;

constexpr std::string_view kLater = R"({"date": "1080-02-01", "seed": 7})";

std::string world_key(std::string_view options, std::string_view bundle = sample_bundle()) {
  return answer_of(core_world_key(give(bundle), bundle.size(), give(options), options.size()));
}
std::string world_begin(std::string_view options, std::string_view bundle = sample_bundle()) {
  return answer_of(core_world_begin(give(bundle), bundle.size(), give(options), options.size()));
}
std::string world_seats(std::string_view options, std::string_view bundle = sample_bundle()) {
  return answer_of(core_world_seats(give(bundle), bundle.size(), give(options), options.size()));
}
std::string keep(std::string_view file, std::string_view bundle = sample_bundle()) {
  return answer_of(core_keep(give(bundle), bundle.size(), give(file), file.size()));
}
std::string world_run(std::uint32_t n) { return answer_of(core_world_run(n)); }

std::string sample_version() {
  auto era = sim::era::Era::from_bundle(sample_bundle());
  EXPECT_TRUE(era);
  return sim::missions::later::version(*era, sim::settings::Settings::defaults());
}

// Runs the world of those options to its date; the kept-world file.
std::string made_file(std::string_view options = kLater) {
  EXPECT_EQ(world_begin(options), R"({"day":0,"target":30})");
  const std::string done = world_run(1000);
  EXPECT_EQ(done.rfind(R"({"day":30,"target":30,"done":true,"bytes":)", 0), 0u) << done;
  return bytes();
}

TEST(KeptWorldsInterface, WorldOptionsNameTheWorld) {
  on_fresh_thread([] {
    const std::string v = sample_version();
    struct Case {
      std::string options;
      std::string want;
    };
    const std::string later_name = [&](std::uint64_t seed, std::string_view mode) {
      return fmt::format(R"({{"version":"{}","day":30,"years":0.08333333333333333,"name":"{}_30_{}_{}.world","held":false,"keep":3}})",
                         v, v, seed, mode);
    }(7, "bending");
    const Case cases[] = {
        {"null", "error: the options name no starting date and no scenario"},
        {"[]", "error: the options name no starting date and no scenario"},
        {R"({"seed": 7})", "error: the options name no starting date and no scenario"},
        {R"({"date": 3, "mission": 4})", "error: the options name no starting date and no scenario"},
        {R"({"mission": "nothing"})", "error: the era has no scenario nothing"},
        {R"({"date": "1080-02-01", "seed": 7, "historyMode": "bending"})", later_name},
        // The date wins over a scenario, which is then not looked up.
        {R"({"date": "1080-02-01", "mission": "nothing", "seed": 7, "historyMode": "bending"})",
         later_name},
        {R"({"date": "1080-02-01", "seed": -5})", fmt::format(R"("name":"{}_30_1_historical.world")", v)},
        {R"({"date": "1080-02-01", "seed": 2.5})", fmt::format(R"("name":"{}_30_1_historical.world")", v)},
        {R"({"date": "1080-02-01", "seed": 7.0})", fmt::format(R"("name":"{}_30_1_historical.world")", v)},
        {R"({"date": "1080-02-01", "seed": "7"})", fmt::format(R"("name":"{}_30_1_historical.world")", v)},
        {R"({"date": "1080-02-01", "seed": 18446744073709551615})",
         fmt::format(R"("name":"{}_30_18446744073709551615_historical.world")", v)},
        {R"({"date": "1080-02-01", "historyMode": "sideways"})", "error: invalid history mode: "},
        {R"({"date": "1080-02-01", "historyMode": "freePlay"})",
         "error: a game at a later date is played with history, not in free play"},
        {R"({"date": "1080-03-01"})", "error: 1080-03-01 is not one of the era's starting dates"},
        {R"({"date": "1080-01-01"})", "null"},
    };
    for (const Case& c : cases) {
      const std::string got = world_key(c.options);
      if (c.want.starts_with("error: ") || c.want == "null" || c.want.starts_with("{"))
        EXPECT_EQ(got.substr(0, c.want.size()), c.want) << c.options;
      else
        EXPECT_NE(got.find(c.want), std::string::npos) << c.options << " gave " << got;
    }
    // Options are read before the era, so unreadable ones fail whatever the bundle holds.
    for (auto* call : {&world_key, &world_begin, &world_seats}) {
      const std::string got = (*call)("{", "not a bundle");
      EXPECT_EQ(got.rfind("error: the request is not JSON: ", 0), 0u) << got;
    }
  });
}

TEST(KeptWorldsInterface, AWorldRunsByStepsAndIsKeptWhenDone) {
  on_fresh_thread([] {
    EXPECT_EQ(world_run(5), "error: no world is being run");
    EXPECT_EQ(world_begin(R"({"date": "1080-01-01"})"),
              "error: 1080-01-01 is the era's first day: it has no world to run");

    EXPECT_EQ(world_begin(kLater), R"({"day":0,"target":30})");
    EXPECT_EQ(world_run(0), R"({"day":0,"target":30,"done":false,"bytes":0})");
    EXPECT_EQ(world_run(10), R"({"day":10,"target":30,"done":false,"bytes":0})");
    // A failing begin drops the world being run.
    EXPECT_EQ(world_begin("null"), "error: the options name no starting date and no scenario");
    EXPECT_EQ(world_run(1), "error: no world is being run");
    EXPECT_EQ(world_begin(kLater), R"({"day":0,"target":30})");
    core_world_stop();
    EXPECT_EQ(world_run(1), "error: no world is being run");

    EXPECT_EQ(world_key(kLater).find(R"("held":true)"), std::string::npos);
    EXPECT_EQ(core_threads(3), 3u);  // goes into the world being run; changes no result
    EXPECT_EQ(world_begin(kLater), R"({"day":0,"target":30})");
    EXPECT_EQ(world_run(29), R"({"day":29,"target":30,"done":false,"bytes":0})");
    const std::string done = world_run(1000);
    const std::string file = bytes();
    EXPECT_EQ(done, fmt::format(R"({{"day":30,"target":30,"done":true,"bytes":{}}})", file.size()));
    EXPECT_EQ(world_run(1), "error: no world is being run");
    EXPECT_NE(world_key(kLater).find(R"("held":true)"), std::string::npos);

    auto r = sim::missions::later::read(
        std::span(reinterpret_cast<const std::uint8_t*>(file.data()), file.size()));
    ASSERT_TRUE(r) << r.error().message;
    EXPECT_EQ(r->key, (sim::missions::later::Key{sample_version(), 7, 30, Mode::Historical}));

    // The same world made on one thread: the file does not depend on the thread count.
    std::string one_thread;
    on_fresh_thread([&] { one_thread = made_file(); });
    EXPECT_EQ(one_thread, file);
  });
}

TEST(KeptWorldsInterface, AKeptFileOpensTheGameOfItsDate) {
  std::string file;
  on_fresh_thread([&] { file = made_file(); });
  ASSERT_FALSE(file.empty());
  on_fresh_thread([&] {
    EXPECT_EQ(world_seats(kLater), "null") << "no world is kept on this thread yet";
    EXPECT_EQ(keep(file), R"({"seed":7,"day":30,"mode":"historical"})");
    EXPECT_NE(world_key(kLater).find(R"("held":true)"), std::string::npos);
    const std::string seats = world_seats(kLater);
    EXPECT_EQ(seats.rfind(R"({"day":30,"seats":[{"market":)", 0), 0u) << seats;
    EXPECT_EQ(world_seats(R"({"date": "1080-01-01"})"), "null");

    ASSERT_EQ(open(R"({"date": "1080-02-01"})"), "");
    ASSERT_TRUE(vantamere::lib::PLAY);
    const auto& s = vantamere::lib::PLAY->sim;
    auto opened_save = sim::save::saved(s.state, sim::day::carry::take(s.state, s.derived));
    ASSERT_TRUE(opened_save);

    // The game run in-process from the era's first day is the same game.
    auto era = sim::era::Era::from_bundle(sample_bundle());
    ASSERT_TRUE(era);
    sim::missions::later::Worlds own;
    auto g = sim::boundary::Game::open(*era, 7, sim::boundary::SeatChoice{"Hangzhou", false},
                                       Mode::Historical, sim::house::open::Opening::DistantTrader,
                                       std::nullopt, std::string("1080-02-01"), own, std::nullopt);
    ASSERT_TRUE(g) << g.error().message;
    sim::boundary::Game::forgiving_start(*g);
    auto direct = sim::save::saved(g->sim.state, sim::day::carry::take(g->sim.state, g->sim.derived));
    ASSERT_TRUE(direct);
    EXPECT_EQ(*opened_save, *direct);
  });
}

TEST(KeptWorldsInterface, KeepRefusesFilesItCannotOpen) {
  std::string file;
  on_fresh_thread([&] { file = made_file(); });
  ASSERT_FALSE(file.empty());
  on_fresh_thread([&] {
    // Other era data: the same file is of another version.
    std::string other = sample_bundle();
    const std::string title = R"("The Sample Realm")";
    const auto at = other.find(title);
    ASSERT_NE(at, std::string::npos);
    other.replace(at, title.size(), R"("Another Realm")");
    auto era = sim::era::Era::from_bundle(other);
    ASSERT_TRUE(era) << era.error().message;
    const std::string theirs = sim::missions::later::version(*era, sim::settings::Settings::defaults());
    EXPECT_EQ(keep(file, other),
              fmt::format("error: a kept world of another version ({}, the game's {}) is not opened",
                          sample_version(), theirs));
    EXPECT_EQ(keep("vantamere-world"), "error: not a kept world's file");
    EXPECT_EQ(keep(""), "error: not a kept world's file");
    EXPECT_EQ(keep(file.substr(0, file.find('\n', 16))), "error: a kept world's file with no key");
    EXPECT_EQ(keep(file.substr(0, file.find('\n', 16) + 10)), "error: not a save of this game");
    EXPECT_EQ(keep(file, "not a bundle").rfind("error: ", 0), 0u);
    // Nothing refused was kept.
    EXPECT_EQ(world_seats(kLater), "null");
  });
}

}  // namespace vantamere::kept_test
