// The border traders on the road: moving by the double-hour, the patrol's search at a
// crossing, and the draw that makes a trader forget a market after a losing round trip.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "../movement/on_road.hpp"
#include "border/access_rec.hpp"
#include "border/world_rec.hpp"
#include "border_rec.hpp"
#include "day.hpp"
#include "day/road.hpp"
#include "derived.hpp"
#include "ledger.hpp"
#include "../least_world.hpp"
#include "rng.hpp"
#include "run/accounts.hpp"
#include "state.hpp"

namespace t_road_border {

using sim::border::CargoLine;
using sim::border::Outward;
using sim::border::Trader;
using sim::border::TraderRound;
using sim::ids::Edge;
using sim::ids::Good;
using sim::ids::Mkt;
using sim::merchants::round::Stop;
using Leg = sim::testing::RoadLeg;

// Markets: 0 the trader's home, a border market of partner 0; 1 the gate of a crossing;
// 2 the partner's own market, the crossing's far end.
constexpr Mkt kHome{0};
constexpr Mkt kGate{1};
constexpr Mkt kPartner{2};

sim::world::World border_world() {
  sim::world::World w = sim::testing::least_world();
  w.market_names = {"Home", "Gate", "Beyond"};
  w.staple.assign(3, Good{0});
  for (auto& r : w.routes) r.mode.kind = sim::world::Mode::road;
  sim::border::BorderWorld b;
  b.partners = {sim::border::Partner{kPartner}};
  b.partner_by_place = {0, std::nullopt, std::nullopt};
  w.border = b;
  w.crossings = {sim::border::access::Crossing{kPartner, kGate, 1.0, 0.5, "xia"}};
  return w;
}

struct BorderRoad : ::testing::Test {
  sim::world::World world = border_world();
  sim::state::State state = sim::state::State::make(world, 17);
  sim::derived::Derived derived = sim::derived::Derived::rebuild(world, state);

  // A trader of partner 0 at home at market 0, setting out from `from` along `legs`.
  Trader& add_trader(Mkt from, std::vector<Leg> legs) {
    Trader t;
    t.id = static_cast<std::uint32_t>(state.border.traders.size() + 1);
    t.partner = 0;
    t.home = kHome;
    t.at = from;
    t.holder = state.holders.alloc(sim::holders::HolderKind::Trader, sim::ids::Area{0},
                                   std::nullopt,
                                   static_cast<std::uint32_t>(state.border.traders.size()));
    t.partner_market = kPartner;
    if (!legs.empty()) t.trip = sim::testing::trip_along(world, state, from, legs);
    state.border.traders.push_back(t);
    return state.border.traders.back();
  }
  // One road step at double-hour `hour` of the state's day.
  sim::Status step(std::uint8_t hour) {
    state.hour = hour;
    // The heading rows hold at least what the traders on the road carry, as their
    // departures sent it ahead.
    auto& m = state.movement;
    for (const Trader& t : state.border.traders)
      if (t.trip)
        for (const CargoLine& l : t.cargo) {
          sim::ids::Qty& row = m.heading[t.trip->to.i() * m.goods() + l.good.i()];
          row = std::max(row, l.qty);
        }
    return sim::day::road::border_traders(world, state, derived);
  }
  // The first draw of a keyed stream, as a new stream of the game gives it.
  double first_draw(const std::string& key) const {
    sim::rng::Rng r = sim::rng::seed_stream(state.draw_seed(), key);
    return r.next();
  }
};

TEST_F(BorderRoad, TradersMoveOneDoubleHourAtEachRoadHourOfTheTick) {
  // Half a day to the gate, then a third of a day on: arrival at the end of the fifth road
  // hour of the day.
  add_trader(kHome, {Leg{Edge{0}, kGate, 0.5}, Leg{Edge{1}, kPartner, 1.0 / 3.0}});
  state.border.traders[0].sell_to_partner = true;
  Trader& standing = add_trader(kHome, {});
  standing.at = kHome;
  ASSERT_EQ(state.hour, 2);
  std::vector<std::pair<int, std::uint16_t>> seen;  // (hour entered, market) after each tick
  for (int i = 0; i < 12; ++i) {
    ASSERT_TRUE(sim::day::tick(world, state, derived)) << "tick " << i;
    seen.emplace_back(state.hour, state.border.traders[0].at.v);
    if (!state.border.traders[0].trip) break;
  }
  const std::vector<std::pair<int, std::uint16_t>> want = {
      {3, 0}, {4, 0}, {5, 0}, {6, 1}, {7, 1}, {8, 2}};
  EXPECT_EQ(seen, want);
  const Trader& t = state.border.traders[0];
  EXPECT_FALSE(t.trip);
  EXPECT_EQ(t.carriage, 1) << "a trip all by road arrives by land";
  EXPECT_FALSE(t.sell_to_partner) << "the request lasts until the trader has arrived";
  EXPECT_EQ(state.border.traders[1].at, kHome) << "a trader without a trip stays put";
}

TEST_F(BorderRoad, ATraderBusyUntilTheClockOfThisHourDoesNotMove) {
  state.day = 3;
  const std::int32_t now = 3 * 12 + 5;
  struct Case {
    std::int32_t clock;
    bool moves;
  } cases[] = {{now + 1, false}, {now, false}, {now - 1, true}, {0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clock);
    state.border.traders.clear();
    add_trader(kHome, {Leg{Edge{0}, kGate, 1.0}}).clock = c.clock;
    ASSERT_TRUE(step(5));
    const double left = state.border.traders[0].trip->days_left;
    EXPECT_EQ(left < 1.0, c.moves) << "days left " << left;
  }
}

// A trader comes over the crossing from the partner's market to the gate in one road hour.
TEST_F(BorderRoad, ThePatrolTakesItsShareOfEachLineHalfAwayFromZero) {
  state.border.customs["xia"].stock = {0, 4};
  derived.accounts.emplace();
  derived.accounts->book = sim::run::accounts::Book::build(world, state, false);
  struct Case {
    double share;
    std::vector<CargoLine> cargo;  // (qty, cost, good)
    std::vector<CargoLine> left;
    std::vector<sim::ids::Qty> taken;  // per good
  } cases[] = {
      {0.5,
       {{3, 10, Good{0}}, {2, 7, Good{1}}},
       // 1.5 and 1 taken; the costs follow what is left: 10/3 → 3, 7/2 → 4
       {{1, 3, Good{0}}, {1, 4, Good{1}}},
       {2, 1}},
      {1.0, {{5, 9, Good{0}}, {1'000'000, 100, Good{2}}}, {}, {5, 0, 1'000'000}},
      {0.25, {{2, 5, Good{3}}, {1, 5, Good{0}}}, {{1, 3, Good{3}}, {1, 5, Good{0}}}, {0, 0, 0, 1}},
      {0.0, {{8, 8, Good{1}}}, {{8, 8, Good{1}}}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.share);
    state.border.traders.clear();
    state.border.customs["xia"].stock.assign(4, 0);
    world.crossings[0].share = c.share;
    Trader& t = add_trader(kPartner, {Leg{Edge{2}, kGate, 0.1}});
    t.cargo = c.cargo;
    ASSERT_TRUE(step(4));
    EXPECT_EQ(state.border.traders[0].at, kGate);
    EXPECT_EQ(state.border.traders[0].cargo, c.left);
    std::vector<sim::ids::Qty> taken = c.taken;
    taken.resize(4, 0);
    EXPECT_EQ(state.border.customs["xia"].stock, taken);
  }
  // What was taken is booked as the partner market's in the flow book.
  const auto& book = *derived.accounts->book;
  const auto label = book.what_index.find("frontier confiscation");
  ASSERT_NE(label, book.what_index.end());
  double units = 0;
  for (const auto& [key, amount] : book.flows)
    if (std::get<0>(key) == 2 && std::get<3>(key) == label->second) units += amount.qty;
  EXPECT_DOUBLE_EQ(units, 1.0);
}

TEST_F(BorderRoad, ATraderIsSearchedWhicheverEndOfACrossingItReaches) {
  // A second crossing has the partner's market for its gate and the trader's home beyond.
  world.crossings.push_back(sim::border::access::Crossing{kHome, kPartner, 1.0, 1.0, "xia"});
  state.border.customs["xia"];
  struct Case {
    Mkt to;
    std::vector<CargoLine> left;
  } cases[] = {
      {kGate, {{2, 2, Good{0}}}},  // half taken by the first crossing's patrol
      {kHome, {}},                 // everything taken by the second's
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to.v);
    state.border.traders.clear();
    add_trader(kPartner, {Leg{Edge{2}, c.to, 0.1}}).cargo = {{4, 4, Good{0}}};
    ASSERT_TRUE(step(4));
    EXPECT_EQ(state.border.traders[0].at, c.to);
    EXPECT_EQ(state.border.traders[0].cargo, c.left);
  }
}

TEST_F(BorderRoad, TheSearchIsDrawnFromTheFrontierStreamEvenWhenItCannotFindAnything) {
  const double u = first_draw("border:frontier");
  struct Case {
    const char* name;
    double chance;
    bool store;
    bool searched;
    std::optional<std::string> error;
  } cases[] = {
      {"never searches", 0.0, false, false, std::nullopt},
      {"the draw is not below the chance", u, false, false, std::nullopt},
      {"the draw is below the chance", std::nextafter(u, 1.0), true, true, std::nullopt},
      {"no store of that power", std::nextafter(u, 1.0), false, false,
       "the customs store of xia has no account"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state.streams = sim::rng::Streams::make(state.seed);
    state.border.traders.clear();
    state.border.customs.clear();
    if (c.store) state.border.customs["xia"];
    world.crossings[0].chance = c.chance;
    add_trader(kPartner, {Leg{Edge{2}, kGate, 0.1}}).cargo = {{4, 4, Good{0}}};
    // A second trader on the way: it moves only when the first does not fail.
    add_trader(kHome, {Leg{Edge{0}, kGate, 1.0}});
    const sim::Status r = step(4);
    if (c.error) {
      ASSERT_FALSE(r);
      EXPECT_EQ(r.error().message, *c.error);
      EXPECT_EQ(state.border.traders[1].trip->days_left, 1.0);
    } else {
      ASSERT_TRUE(r) << r.error().message;
      EXPECT_LT(state.border.traders[1].trip->days_left, 1.0);
    }
    EXPECT_EQ(state.border.traders[0].cargo.size() == 1 && state.border.traders[0].cargo[0].qty == 2,
              c.searched);
    // One draw was taken whatever came of it.
    const std::uint32_t pos = state.streams.open(state.draw_seed(), "border:frontier");
    sim::rng::Rng fresh = sim::rng::seed_stream(state.draw_seed(), "border:frontier");
    fresh.next();
    EXPECT_EQ(state.streams.rngs[pos], fresh);
  }
}

// A trader comes home from a round trip to market 1 that it set out on at day `day` with
// `coin` wen, having spent `keep` on the way; it has `funds` wen now.
struct Return {
  double coin;
  double keep;
  std::int64_t funds;
  std::int32_t day;
};

TEST_F(BorderRoad, ALosingRoundTripMayForgetTheMarketByItsOwnDraw) {
  // Find departure days whose keyed draw falls below and above the line, for trader 1.
  std::optional<std::int32_t> below, above;
  for (std::int32_t d = 0; d < 200 && !(below && above); ++d) {
    const double u = first_draw(fmt::format("border:round:loss:1:1:{}", d));
    (u < 0.484375 ? below : above) = (u < 0.484375 ? below : above).value_or(d);
  }
  ASSERT_TRUE(below && above);
  struct Case {
    const char* name;
    Return back;
    bool forgets;
  } cases[] = {
      {"lost, the draw is below", {1000, 10, 900, *below}, true},
      {"lost, the draw is above", {1000, 10, 900, *above}, false},
      {"broke even", {1000, 100, 900, *below}, false},
      {"gained", {1000, 0, 1200, *below}, false},
  };
  const std::vector<Stop> stops = {{1, 0x0FFF, 3}, {4, 0x0FFF, 3}, {1, 0x0001, 0}};
  for (const bool other_draws_first : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(fmt::format("{}{}", c.name, other_draws_first ? ", after a crossing" : ""));
      state.streams = sim::rng::Streams::make(state.seed);
      state.border.traders.clear();
      state.border.customs["xia"];
      Trader& t = add_trader(kGate, {Leg{Edge{0}, kHome, 0.1}});
      t.round = TraderRound{Outward{c.back.coin, c.back.keep, c.back.day, Mkt{1}}, {}};
      t.round->round.stops = stops;
      state.holders.coin[t.holder.v] = c.back.funds;
      if (other_draws_first) {
        // Another trader ahead of it in the list crosses the border in the same hour.
        Trader first = state.border.traders[0];
        state.border.traders.insert(state.border.traders.begin(), first);
        state.border.traders[0].id = 7;
        state.border.traders[0].round.reset();
        state.border.traders[0].trip =
            sim::testing::trip_along(world, state, kPartner, {Leg{Edge{2}, kGate, 0.1}});
        state.border.traders[0].cargo = {{4, 4, Good{0}}};
      }
      ASSERT_TRUE(step(4));
      const Trader& back = state.border.traders.back();
      ASSERT_TRUE(back.round);
      EXPECT_FALSE(back.round->outward) << "the round trip is over";
      if (c.forgets) {
        EXPECT_EQ(back.round->round.stops, (std::vector<Stop>{{4, 0x0FFF, 3}}));
        EXPECT_EQ(back.round->round.flag, 1);
      } else {
        EXPECT_EQ(back.round->round.stops, stops);
        EXPECT_EQ(back.round->round.flag, 0);
      }
    }
  }
}

}  // namespace t_road_border
