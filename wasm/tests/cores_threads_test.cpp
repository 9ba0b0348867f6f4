// Two host threads drive two cores at once; each sees only its own game and buffers, and
// a game played on a thread of its own plays as it does alone.
#include <cstdint>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "core_fixture.hpp"

namespace vantamere::cores_threads_test {

using namespace vantamere::testing;

struct Played {
  std::string opened;
  std::uint32_t clock = 0;
  std::string log;
  std::string save;
  std::string failure;
};

// A short game: opened with the seed, run with a worker-thread count, a failure of its
// own, its journal and its save.
Played play(std::uint32_t seed, std::uint32_t ticks, std::uint32_t threads) {
  Played p;
  core_threads(threads);
  p.opened = open("null", seed);
  if (!p.opened.empty()) return p;
  core_tick(ticks);
  p.clock = core_clock();
  p.failure = act(R"({"house":"nobody","order":null})");
  p.log = answer_of(core_take_log());
  if (core_save() > 0) p.save = bytes();
  return p;
}

TEST(Cores, TwoThreadsPlayApartAsEachWouldAlone) {
  Played alone_a, alone_b, a, b;
  on_fresh_thread([&] { alone_a = play(21, 30, 1); });
  on_fresh_thread([&] { alone_b = play(22, 17, 1); });
  std::thread ta([&] { a = play(21, 30, 2); });
  std::thread tb([&] { b = play(22, 17, 3); });
  ta.join();
  tb.join();
  for (const Played* p : {&alone_a, &alone_b}) {
    ASSERT_EQ(p->opened, "");
    ASSERT_FALSE(p->save.empty());
  }
  EXPECT_NE(alone_a.save, alone_b.save);
  EXPECT_EQ(a.clock, alone_a.clock);
  EXPECT_EQ(b.clock, alone_b.clock);
  EXPECT_EQ(a.save, alone_a.save);
  EXPECT_EQ(b.save, alone_b.save);
  EXPECT_EQ(a.log, alone_a.log);
  EXPECT_EQ(b.log, alone_b.log);
  EXPECT_EQ(a.failure, "error: no house nobody");
  EXPECT_EQ(b.failure, "error: no house nobody");
}

}  // namespace vantamere::cores_threads_test
