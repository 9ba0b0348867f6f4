// The first rounds over a state: which planners get rounds, which are left alone, what
// the budgets decide and what the tallies count.
#include <gtest/gtest.h>

#include <vector>

#include "../least_world.hpp"
#include "derived.hpp"
#include "first_rounds.hpp"
#include "state.hpp"

namespace t_first_rounds_run {

using sim::ids::Holder;
using sim::ids::Mkt;
using sim::merchants::Tier;
using sim::merchants::round::Round;
using sim::merchants::round::Stop;

struct Fixture {
  sim::world::World world = sim::testing::least_world();
  sim::state::State state = sim::state::State::make(world, 1);
  sim::derived::Derived derived = sim::derived::Derived::make_default();

  // Opens an agent in the next slot, placed in the order when `ordered`.
  std::uint32_t agent(Tier tier, Mkt home, Holder holder, bool outside, bool ordered = true) {
    auto& m = state.merchants;
    const std::uint32_t slot = m.agents.alloc().slot;
    auto& rows = m.agent_rows;
    rows.tier.push_back(tier);
    rows.home.push_back(home);
    rows.holder.push_back(holder);
    rows.outside_pools.push_back(outside);
    if (ordered) rows.order.push_back(slot);
    return slot;
  }
  const Round& round(std::uint32_t slot, std::size_t planner) {
    return sim::merchants::round::round_mut(state, slot, planner);
  }
};

TEST(FirstRoundsRun, BeginsEveryUnbegunRoundAndPlansThoseWithMoney) {
  Fixture f;
  f.world.settings.settings.npc.min_venture = 100;
  // Only the planners of law -1 or 0 and middling risk get a share: 500 of 1000 coin.
  f.world.settings.people.character.law = {0.5, 0.5, 0.0};
  f.world.settings.people.character.risk = {0.0, 1.0, 0.0};
  f.state.day = 12;
  f.state.holders.coin[0] = 1000;
  f.state.holders.coin[1] = -50;
  f.state.merchants.agent_rows.tally(sim::merchants::Tally::First) = 2;

  const std::uint32_t middling = f.agent(Tier::Middling, Mkt{0}, Holder{0}, false);
  const std::uint32_t house = f.agent(Tier::House, Mkt{1}, Holder{1}, false);
  const std::uint32_t unordered = f.agent(Tier::Petty, Mkt{0}, Holder{0}, true, false);
  const std::uint32_t marked = f.agent(Tier::Small, Mkt{1}, Holder{0}, true);
  const std::uint32_t gone = f.agent(Tier::Small, Mkt{1}, Holder{0}, true);
  f.state.merchants.agents.release(sim::ids::Id{gone, 0});

  // A begun round is kept as it stands.
  Round begun;
  begun.line = {7};
  begun.stops = {{3, 0x0FFF, 2}, {4, 0x0001, 1}};
  begun.day = -5;
  sim::merchants::round::round_mut(f.state, middling, 4) = begun;
  // Planner (-1, 0) has money; planner (-1, -1) has none. Both hold stops from before.
  const std::vector<Stop> held{{1, 0x0FFF, 1}, {2, 0x0007, 2}};
  sim::merchants::round::round_mut(f.state, middling, 1).stops = held;
  sim::merchants::round::round_mut(f.state, middling, 0).stops = held;

  sim::first_rounds(f.world, f.state, f.derived);

  EXPECT_EQ(f.round(middling, 4), begun);
  const Round& planned = f.round(middling, 1);
  EXPECT_EQ(planned.day, 12);
  EXPECT_EQ(planned.stops, (std::vector<Stop>{{2, 0x0007, 0}, {1, 0x0FFF, 0}}));
  const Round& poor = f.round(middling, 0);
  EXPECT_EQ(poor.day, 12);
  EXPECT_EQ(poor.stops, held);
  for (std::size_t p : {2, 3, 5, 6, 7, 8}) EXPECT_EQ(f.round(middling, p).day, 12) << p;

  EXPECT_EQ(f.round(house, 0).day, 12);
  EXPECT_EQ(f.state.merchants.agent_rows.rounds[house].size(), 1u);
  EXPECT_EQ(f.round(marked, 4).day, 12);
  EXPECT_EQ(f.state.merchants.agent_rows.rounds[marked].size(), 5u);
  // Agents out of the order or gone get no rounds.
  const auto& rounds = f.state.merchants.agent_rows.rounds;
  EXPECT_TRUE(unordered >= rounds.size() || rounds[unordered].empty());
  EXPECT_TRUE(gone >= rounds.size() || rounds[gone].empty());

  // Eight of the middling agent's planners, the house agent's and the marked agent's.
  EXPECT_EQ(f.state.merchants.agent_rows.tally(sim::merchants::Tally::First), 2 + 8 + 1 + 1);
}

TEST(FirstRoundsRun, AFullRoundWithMoneyIsNotSearchedButStillClosed) {
  Fixture f;
  f.world.settings.settings.npc.min_venture = 10;
  f.state.holders.coin[0] = 1000;
  const std::uint32_t a = f.agent(Tier::Rich, Mkt{0}, Holder{0}, true);
  const std::vector<Stop> four{{1, 0x0FFF, 1}, {2, 0x0FFF, 1}, {3, 0x0FFF, 1}, {4, 0x0FFF, 1}};
  sim::merchants::round::round_mut(f.state, a, 4).stops = four;

  sim::first_rounds(f.world, f.state, f.derived);

  const std::vector<Stop> want{{4, 0x0FFF, 0}, {3, 0x0FFF, 0}, {2, 0x0FFF, 0}, {1, 0x0FFF, 0}};
  EXPECT_EQ(f.round(a, 4).stops, want);
}

}  // namespace t_first_rounds_run
