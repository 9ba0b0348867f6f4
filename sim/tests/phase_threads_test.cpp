// Province phases on worker threads: the chunks, the first failure in province order, every
// worker joined, and whole phases that give the same state for any thread count.
#include "phase.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "derived.hpp"
#include "least_world.hpp"
#include "state.hpp"

namespace t_phase_threads {

using sim::Status;
using sim::phase::for_provinces;

constexpr std::uint64_t kThreadCounts[] = {1, 2, 3, 4, 8};

// The sizes of the runs of provinces that one thread ran, in province order.
std::vector<std::size_t> run_sizes(const std::vector<std::thread::id>& by) {
  std::vector<std::size_t> sizes;
  for (std::size_t i = 0; i < by.size(); ++i)
    if (i == 0 || by[i] != by[i - 1]) sizes.push_back(1);
    else ++sizes.back();
  return sizes;
}

TEST(ProvinceChunks, ContiguousChunksOfTheCeilingSize) {
  struct Case {
    std::size_t n;
    std::uint64_t threads;
    std::vector<std::size_t> chunks;
    bool on_caller;
  };
  const Case cases[] = {
      {10, 4, {3, 3, 3, 1}, false}, {5, 8, {1, 1, 1, 1, 1}, false}, {9, 3, {3, 3, 3}, false},
      {7, 2, {4, 3}, false},        {2, 2, {1, 1}, false},          {1, 4, {1}, true},
      {10, 1, {10}, true},          {10, 0, {10}, true},
  };
  const std::thread::id caller = std::this_thread::get_id();
  for (const Case& c : cases) {
    std::vector<std::thread::id> by(c.n);
    ASSERT_TRUE(for_provinces(c.n, c.threads, [&](std::uint32_t i) -> Status {
      by[i] = std::this_thread::get_id();
      return {};
    }));
    EXPECT_EQ(run_sizes(by), c.chunks) << c.n << " provinces, " << c.threads << " threads";
    const std::set<std::thread::id> ids(by.begin(), by.end());
    if (c.on_caller) {
      EXPECT_EQ(ids, std::set{caller}) << c.n << " provinces, " << c.threads << " threads";
    } else {
      EXPECT_EQ(ids.size(), c.chunks.size()) << "one worker per chunk";
      EXPECT_FALSE(ids.count(caller));
    }
  }
  int calls = 0;
  EXPECT_TRUE(for_provinces(0, 8, [&](std::uint32_t) -> Status { return ++calls, Status{}; }));
  EXPECT_EQ(calls, 0);
}

TEST(ProvinceChunks, TheLowestFailingChunkGivesTheFailure) {
  // Provinces 2, 4 and 8 fail. With 4 threads (chunks 0-2, 3-5, 6-8, 9) chunk 0 stops at 2,
  // chunk 1 runs 3 and stops at 4, chunk 2 stops at 8, chunk 3 runs 9.
  // Each count's chunks: 1 none; 2 of 5; 3 of 4; 4 of 3; 8 of 2.
  const std::map<std::uint64_t, std::string> ran_with = {{1, "1110000000"},
                                                         {2, "1110011110"},
                                                         {3, "1110100010"},
                                                         {4, "1111101111"},
                                                         {8, "1110101110"}};
  for (std::uint64_t t : kThreadCounts) {
    std::string ran(10, '0');
    Status r = for_provinces(10, t, [&](std::uint32_t i) -> Status {
      ran[i] = '1';
      if (i == 2 || i == 4 || i == 8) return sim::err("province {}", i);
      return {};
    });
    ASSERT_FALSE(r) << t << " threads";
    EXPECT_EQ(r.error().message, "province 2") << t << " threads";
    EXPECT_EQ(ran, ran_with.at(t)) << t << " threads";
  }
}

TEST(ProvinceChunks, EveryWorkerIsJoinedAfterAFailure) {
  // Chunk 0 fails at once; the last chunk is still working when it does.
  std::vector<int> finished(8, 0);
  Status r = for_provinces(8, 4, [&](std::uint32_t i) -> Status {
    if (i == 0) return sim::err_text("first");
    if (i >= 6) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    finished[i] = 1;
    return {};
  });
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().message, "first");
  EXPECT_EQ(finished, (std::vector<int>{0, 0, 1, 1, 1, 1, 1, 1}));
}

TEST(ProvinceChunks, AWorkerThatThrowsFailsItsChunk) {
  auto throwing_at = [](std::uint32_t bad, std::optional<std::uint32_t> failing) {
    return for_provinces(6, 3, [=](std::uint32_t i) -> Status {
      if (i == bad) throw std::runtime_error("lost");
      if (failing && i == *failing) return sim::err("province {}", i);
      return {};
    });
  };
  Status r = throwing_at(3, std::nullopt);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().message, sim::phase::kPanicked);
  r = throwing_at(3, 1);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().message, "province 1") << "the lower chunk's failure comes first";
  r = throwing_at(0, 5);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().message, sim::phase::kPanicked);
}

// ---- whole phases ------------------------------------------------------------------------

struct Rec {
  double value = 0;
  std::uint32_t seen = 0;
};

// Issue stamps each record and notes it in the state; trade iterates a small map; between
// writes the results into the state, which trade after reads; settle records the value and
// leaves i % 3 deferred actions.
struct Mixing {
  using Record = Rec;
  std::vector<double> weights;
  std::optional<std::uint32_t> trade_fails;
  std::optional<std::uint32_t> action_fails;
  sim::phase::Deferred deferred;

  Status issue(const sim::world::World&, sim::state::State& s, sim::derived::Derived&,
               std::uint32_t i, Rec& r) {
    r.value = static_cast<double>(i) * 7 + 1;
    s.premises_seasons.push_back(i);
    return {};
  }
  Status trade(const sim::world::World&, const sim::state::State& s, std::uint32_t i,
               Rec& r) const {
    if (trade_fails && i >= *trade_fails && i % 2 == *trade_fails % 2)
      return sim::err("trade at {}", i);
    double x = r.value;
    for (int k = 0; k < 2000; ++k) x = std::fmod(x * 1.0001 + weights[i], 977.0);
    r.value = x;
    r.seen = static_cast<std::uint32_t>(s.premises_seasons.size());
    return {};
  }
  Status between(const sim::world::World&, sim::state::State& s, sim::derived::Derived&,
                 std::uint32_t, Rec& r) {
    s.carrier_purchases.push_back(r.value);
    return {};
  }
  Status trade_after(const sim::world::World&, const sim::state::State& s, std::uint32_t i,
                     Rec& r) const {
    r.value += s.carrier_purchases[(i + 1) % s.carrier_purchases.size()];
    return {};
  }
  Status settle(const sim::world::World&, sim::state::State& s, sim::derived::Derived&,
                std::uint32_t i, Rec&& r) {
    SIM_TRY(auto guard, deferred.lock());
    s.premises_seasons.push_back(r.value + r.seen);
    for (std::uint32_t j = 0; j < i % 3; ++j)
      guard->push([i, j, fails = action_fails](const sim::world::World&, sim::state::State& st,
                                               sim::derived::Derived&) -> Status {
        if (fails && i >= *fails) return sim::err("action {}.{}", i, j);
        st.carrier_purchases.push_back(i * 100 + j);
        return {};
      });
    return {};
  }
};

struct Phases : ::testing::Test {
  sim::world::World world = sim::testing::least_world();
  static constexpr std::size_t kProvinces = 23;

  struct Outcome {
    Status result;
    sim::state::State state;
  };
  Outcome run(std::uint64_t threads, std::optional<std::uint32_t> trade_fails = std::nullopt,
              std::optional<std::uint32_t> action_fails = std::nullopt) {
    Mixing phase;
    for (std::size_t i = 0; i < kProvinces; ++i) phase.weights.push_back(0.5 + 0.37 * i);
    phase.trade_fails = trade_fails;
    phase.action_fails = action_fails;
    Outcome out;
    sim::derived::Derived derived = sim::derived::Derived::make_default();
    out.result = sim::phase::run(phase, world, out.state, derived, kProvinces, threads);
    return out;
  }
};

TEST_F(Phases, TheSameStateForAnyThreadCount) {
  const Outcome one = run(1);
  ASSERT_TRUE(one.result);
  ASSERT_EQ(one.state.premises_seasons.size(), 2 * kProvinces);
  // After the results of between come the deferred actions, in province order.
  std::vector<double> actions(one.state.carrier_purchases.begin() + kProvinces,
                              one.state.carrier_purchases.end());
  std::vector<double> want;
  for (std::uint32_t i = 0; i < kProvinces; ++i)
    for (std::uint32_t j = 0; j < i % 3; ++j) want.push_back(i * 100 + j);
  EXPECT_EQ(actions, want);
  for (std::uint64_t t : kThreadCounts) {
    const Outcome other = run(t);
    ASSERT_TRUE(other.result) << t << " threads";
    EXPECT_EQ(other.state, one.state) << t << " threads";
  }
}

TEST_F(Phases, TheFirstFailureForAnyThreadCount) {
  for (std::uint64_t t : kThreadCounts) {
    Outcome traded = run(t, 11);
    ASSERT_FALSE(traded.result);
    EXPECT_EQ(traded.result.error().message, "trade at 11") << t << " threads";
    EXPECT_EQ(traded.state.premises_seasons.size(), kProvinces) << "nothing settled";
    EXPECT_TRUE(traded.state.carrier_purchases.empty());

    Outcome acted = run(t, std::nullopt, 13);
    ASSERT_FALSE(acted.result);
    EXPECT_EQ(acted.result.error().message, "action 13.0") << t << " threads";
    EXPECT_EQ(acted.state.carrier_purchases.back(), 1101) << "the actions before it ran";
  }
}

TEST(DeferredList, LostWhenItsHolderIsUnwound) {
  sim::phase::Deferred deferred;
  {
    auto guard = deferred.lock();
    ASSERT_TRUE(guard);
    (*guard)->push([](const sim::world::World&, sim::state::State&, sim::derived::Derived&) {
      return Status{};
    });
  }
  try {
    auto guard = deferred.lock();
    ASSERT_TRUE(guard);
    throw std::runtime_error("settle stopped");
  } catch (const std::runtime_error&) {
  }
  auto again = deferred.lock();
  ASSERT_FALSE(again);
  EXPECT_EQ(again.error().message, sim::phase::kDeferredLost);
  auto taken = deferred.take();
  ASSERT_FALSE(taken);
  EXPECT_EQ(taken.error().message, sim::phase::kDeferredLost);
}

}  // namespace t_phase_threads
