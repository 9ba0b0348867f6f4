// A whole game played as a host plays it: orders, days run, a trip to its arrival, and
// the same game again from its save, from its script and from its journal.
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>
#include <vector>

#include "boundary/game.hpp"
#include "day/carry.hpp"
#include "played_game.hpp"
#include "save.hpp"

namespace sim::boundary {
namespace t_game_path {

constexpr std::uint64_t kSeed = 42;

std::vector<std::uint8_t> saved(const Game& g) {
  auto bytes = save::saved(g.sim.state, day::carry::take(g.sim.state, g.sim.derived));
  EXPECT_TRUE(bytes) << bytes.error().message;
  return bytes ? *bytes : std::vector<std::uint8_t>{};
}

// The first market a road leads to from the player's seat.
ids::Mkt neighbour(const Game& game) {
  const auto seat = game.sim.state.houses.list.at(0).seat;
  for (const auto& r : game.sim.world.routes) {
    if (r.voyage != 0) continue;
    if (r.a == seat) return r.b;
    if (r.b == seat) return r.a;
  }
  ADD_FAILURE() << "no road from the seat";
  return seat;
}

struct Played {
  Game game;
  std::vector<boost::json::value> journal;  // everything the host drained
  std::vector<std::string> answers;
};

boost::json::value act(Played& p, const boost::json::value& order) {
  auto answer = p.game.act("player", order);
  EXPECT_TRUE(answer) << answer.error().message;
  if (!answer) return nullptr;
  p.answers.push_back(boost::json::serialize(*answer));
  return *answer;
}

void run(Played& p, std::uint32_t n, bool days) {
  auto r = p.game.run(n, days);
  ASSERT_TRUE(r) << r.error().message;
  p.answers.push_back(boost::json::serialize(r->json()));
}

void drain(Played& p) {
  for (auto& e : p.game.journal) p.journal.push_back(std::move(e));
  p.game.journal.clear();
}

// Buy at the seat, run a day, send the convoy to the next market.
Played set_out() {
  Played p{played::stocked_game(kSeed), {}, {}};
  Game& g = p.game;
  act(p, played::trade(g, "buy", 5));
  drain(p);
  run(p, 1, true);
  drain(p);
  const auto move = act(p, boost::json::parse(fmt::format(R"({{"type":"move","convoy":"{}","to":{}}})",
                                                          played::convoy(g), neighbour(g).i())));
  EXPECT_EQ(move.at("ok"), true);
  drain(p);
  return p;
}

// The trip run to its arrival, and the rice sold there.
Played play() {
  Played p = set_out();
  Game& g = p.game;
  const auto to = neighbour(g);
  g.stop_on_arrival = true;
  auto r = g.run(60, true);
  EXPECT_TRUE(r) << r.error().message;
  if (r) p.answers.push_back(boost::json::serialize(r->json()));
  drain(p);
  const auto& convoy = g.sim.state.houses.list.at(0).convoys.at(0);
  EXPECT_FALSE(convoy.travel.has_value()) << "the convoy is still on its way";
  EXPECT_EQ(convoy.at, to);
  EXPECT_TRUE(r && r->paused) << "the run stops at the arrival";
  const auto& h = g.sim.state.houses.list.at(0);
  act(p, boost::json::parse(fmt::format(
             R"({{"type":"sell","target":"convoy","convoy":"{}","market":{},"good":"rice","qty":5,"minPrice":0}})",
             played::convoy(g), h.convoys.at(0).at.i())));
  drain(p);
  return p;
}

TEST(GamePath, PlaysAndRepeatsByteForByte) {
  Played first = play();
  const auto bytes = saved(first.game);
  ASSERT_FALSE(bytes.empty());

  // The same script plays the same game.
  Played second = play();
  EXPECT_EQ(first.answers, second.answers);
  EXPECT_EQ(saved(second.game), bytes);

  // A save loads back to the same bytes, and both go on alike.
  auto loaded = Game::load(testing::sample_era(), bytes);
  ASSERT_TRUE(loaded) << loaded.error().message;
  Game& again = loaded->first;
  EXPECT_EQ(saved(again), bytes);
  for (Game* g : {&first.game, &again}) {
    auto r = g->run(5, true);
    ASSERT_TRUE(r) << r.error().message;
  }
  EXPECT_EQ(saved(again), saved(first.game));

  // The journal replayed onto a new game of the same seed reaches the same game.
  Played fresh{played::stocked_game(kSeed), {}, {}};
  auto entries = journal::read_entries(boost::json::value_from(second.journal));
  ASSERT_TRUE(entries) << entries.error().message;
  const auto replay = fresh.game.replay_journal(*entries);
  EXPECT_FALSE(replay.stopped) << boost::json::serialize(replay.json());
  EXPECT_EQ(replay.applied, 3u);
  EXPECT_EQ(saved(fresh.game), saved(second.game));
}

TEST(GamePath, OnlyAConvoyInThePlayersHandIsWatched) {
  Played p = set_out();
  p.game.stop_on_arrival = true;
  p.game.sim.state.houses.list.at(0).convoys.at(0).auto_ = true;
  auto r = p.game.run(10, true);
  ASSERT_TRUE(r) << r.error().message;
  EXPECT_EQ(*r, (RunReport{10, 120, false}));
  // It did arrive on the way, without stopping the run.
  EXPECT_FALSE(p.game.sim.state.houses.list.at(0).convoys.at(0).travel.has_value());
  EXPECT_EQ(p.game.sim.state.houses.list.at(0).convoys.at(0).at, neighbour(p.game));
}

}  // namespace t_game_path
}  // namespace sim::boundary
