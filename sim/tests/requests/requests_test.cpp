// Requests in a dearth: the parcel's steps, sales filling requests, lapsing when the
// dearth ends, and the history of closed requests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <boost/json.hpp>

#include "../least_world.hpp"
#include "derived.hpp"
#include "occasions/raise.hpp"
#include "requests.hpp"
#include "requests/served.hpp"
#include "state.hpp"
#include "world.hpp"

namespace t_requests {

using sim::events::Contract;
using sim::ids::Good;
using sim::ids::HouseIx;
using sim::ids::Mkt;
using sim::ids::Qty;

constexpr Qty kU = sim::ids::kUnit;

TEST(RequestLot, ParcelsAreTheBaseAndWholeStepsOfFiftyNeverAboveTheTop) {
  struct Case {
    double base, top, u, parcel;
  };
  const std::vector<Case> cases = {
      {100, 100, 0.0, 100},   {100, 100, 0.999, 100},  // top equal to the base
      {100, 300, 0.0, 100},   {100, 300, 0.2, 150},    // four steps, five outcomes
      {100, 300, 0.59, 200},  {100, 300, 0.999, 300},
      {100, 340, 0.999, 300},  // a top between steps is never reached
      {100, 60, 0.7, 100},     // a top below the base gives the base
      {0, 49, 0.9, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sim::requests::lot_of(c.base, c.top, c.u), c.parcel)
        << c.base << " " << c.top << " " << c.u;
  }
  // Over the whole range of draws every step is taken, each a multiple of 50 above the base.
  std::vector<double> seen;
  for (int i = 0; i < 100; ++i) {
    const double p = sim::requests::lot_of(120, 320, i / 100.0);
    EXPECT_EQ(static_cast<long long>(p - 120) % 50, 0);
    if (seen.empty() || seen.back() != p) seen.push_back(p);
  }
  EXPECT_EQ(seen, (std::vector<double>{120, 170, 220, 270, 320}));
}

// Two houses over the least world; the player's house and one run by the automation.
struct Ground {
  sim::world::World world = sim::testing::least_world();
  sim::state::State state = sim::state::State::make(world, 3);
  sim::derived::Derived derived;

  Ground() {
    state.houses.list.resize(2);
    state.houses.list[0].id = "player";
    state.houses.list[0].is_player = true;
    state.houses.list[1].id = "wang";
    state.day = 40;
  }
  Contract& request(HouseIx h, Mkt m, Good g, Qty wanted, std::int32_t due, bool dearth = true) {
    Contract c;
    c.id = static_cast<std::uint32_t>(state.events.contracts.size() + 1);
    c.house = h;
    c.market = m;
    c.good = g;
    c.wanted = wanted;
    c.due = due;
    c.giver = "prefect:a:" + std::to_string(c.id);
    c.dearth = dearth;
    state.events.contracts.push_back(c);
    return state.events.contracts.back();
  }
};

TEST(RequestSold, ASaleFillsOpenDearthRequestsInOrderAndTheRestIsIgnored) {
  Ground g;
  const HouseIx h{0};
  const Mkt m{1};
  const Good rice{0};
  g.request(h, m, rice, 30 * kU, 45);
  g.request(h, m, rice, 50 * kU, 40).delivered = 45 * kU;  // due today still counts
  g.request(h, m, rice, 50 * kU, 39);                       // past due
  g.request(h, m, Good{1}, 50 * kU, 45);                    // another good
  g.request(h, Mkt{0}, rice, 50 * kU, 45);                  // another market
  g.request(h, m, rice, 50 * kU, 45, false);                // a court purchase
  g.request(HouseIx{1}, m, rice, 50 * kU, 45);              // another house
  g.request(h, m, rice, 50 * kU, 45).state = 1;             // delivered already
  Contract plain;  // a contract nobody asked for
  plain.house = h;
  plain.market = m;
  plain.good = rice;
  plain.wanted = 50 * kU;
  plain.due = 45;
  g.state.events.contracts.push_back(plain);
  g.request(h, m, rice, 10 * kU, 50);

  sim::requests::sold(g.world, g.state, h, m, rice, 20 * kU);
  const auto delivered = [&] {
    std::vector<Qty> out;
    for (const auto& c : g.state.events.contracts) out.push_back(c.delivered / kU);
    return out;
  };
  EXPECT_EQ(delivered(), (std::vector<Qty>{20, 45, 0, 0, 0, 0, 0, 0, 0, 0}));
  sim::requests::sold(g.world, g.state, h, m, rice, 1000 * kU);
  EXPECT_EQ(delivered(), (std::vector<Qty>{30, 50, 0, 0, 0, 0, 0, 0, 0, 10}));
}

TEST(RequestDay, AnEndedDearthLapsesOnlyOpenRequestsNotYetPastDue) {
  Ground g;
  const Mkt m{1};
  g.state.requests.dearths = {{m, 12}};
  g.request(HouseIx{0}, m, Good{0}, 30 * kU, 41);
  g.request(HouseIx{0}, m, Good{0}, 30 * kU, 40);
  g.request(HouseIx{0}, m, Good{0}, 30 * kU, 39);  // past due: left for the events to settle
  g.request(HouseIx{0}, m, Good{0}, 30 * kU, 41, false);
  g.request(HouseIx{1}, m, Good{0}, 30 * kU, 41);

  // No famine notice stands anywhere: the dearth has ended.
  ASSERT_TRUE(sim::requests::day(g.world, g.state, g.derived));
  EXPECT_TRUE(g.state.requests.dearths.empty());
  std::vector<int> states;
  for (const auto& c : g.state.events.contracts) states.push_back(c.state);
  EXPECT_EQ(states, (std::vector<int>{3, 3, 0, 0, 3}));
  ASSERT_FALSE(g.state.houses.list[0].messages.empty());
  EXPECT_EQ(g.state.houses.list[0].messages.back().text, "request player-k2 lapsed: its need has ended");
  EXPECT_EQ(g.state.houses.list[1].messages.back().text, "request wang-k5 lapsed: its need has ended");

  // Only the player's house (or one with an outside agent) keeps a history.
  ASSERT_EQ(g.state.requests.past.size(), 2u);
  EXPECT_EQ(g.state.requests.past[0].id, 1u);
  EXPECT_EQ(g.state.requests.past[0].outcome, 2);
  EXPECT_EQ(g.state.requests.past[0].closed, 40);
  EXPECT_EQ(g.state.requests.past[0].of, 1);

  // With no dearth dropped, nothing lapses.
  g.request(HouseIx{0}, Mkt{2}, Good{0}, 30 * kU, 50);
  ASSERT_TRUE(sim::requests::day(g.world, g.state, g.derived));
  EXPECT_EQ(g.state.events.contracts.back().state, 0);
}

TEST(RequestClosed, AHouseKeepsOnlyItsLatestClosedRequests) {
  Ground g;
  g.state.houses.list[1].agent = std::vector<std::uint8_t>{0};
  for (int i = 0; i < 4; ++i) g.request(HouseIx{static_cast<std::uint16_t>(i % 2)}, Mkt{1}, Good{0}, kU, 45).state = 2;
  g.request(HouseIx{0}, Mkt{1}, Good{0}, kU, 45);  // still open
  g.request(HouseIx{0}, Mkt{1}, Good{0}, kU, 45).state = 1;
  for (std::size_t i = 0; i < g.state.events.contracts.size(); ++i)
    sim::requests::closed(2, g.state, i);
  sim::requests::closed(2, g.state, 99);  // no such contract
  std::vector<std::uint32_t> ids;
  for (const auto& p : g.state.requests.past) ids.push_back(p.id);
  EXPECT_EQ(ids, (std::vector<std::uint32_t>{2, 3, 4, 6}));
  EXPECT_EQ(g.state.requests.past.back().outcome, 0);
}

TEST(RequestView, CountsTheOpenRequestsAgainstTheMost) {
  Ground g;
  g.request(HouseIx{0}, Mkt{1}, Good{0}, kU, 45);
  g.request(HouseIx{0}, Mkt{1}, Good{0}, kU, 45).state = 1;
  g.request(HouseIx{1}, Mkt{1}, Good{0}, kU, 45);
  const auto v = sim::requests::view(g.world, g.state, HouseIx{0});
  EXPECT_EQ(v.at("inHand").to_number<int>(), 1);
  EXPECT_EQ(v.at("most").to_number<int>(), static_cast<int>(g.world.settings.quests.in_hand));
  const auto giver = sim::requests::giver_json(g.world, g.state, "prefect:a:1");
  EXPECT_EQ(giver.at("id").as_string(), "prefect:a:1");
  EXPECT_TRUE(giver.at("name").is_null());
}

TEST(RequestTerms, WithoutACourtPurchasePlanNothingIsOffered) {
  Ground g;
  g.state.requests.dearths = {{Mkt{1}, 12}};
  EXPECT_EQ(sim::requests::lot(g.world, g.state, Mkt{1}, 12), 0);
  EXPECT_FALSE(sim::requests::terms(g.world, g.state, &g.derived, HouseIx{0}, true, false, true, Mkt{1}));
  auto refused = sim::requests::preview(g.world, g.state, g.derived, HouseIx{0}, "+");
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().message, "the house has no man to send");
}

}  // namespace t_requests
