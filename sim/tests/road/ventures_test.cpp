// The merchants' ventures on the road: which move, the storms, wrecks and losses on the way
// and the draws they take from the stream "merchants", arrivals abroad and landings.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../least_world.hpp"
#include "../movement/on_road.hpp"
#include "day/road.hpp"
#include "derived.hpp"
#include "movement.hpp"
#include "run/merchant_day.hpp"
#include "run/sea.hpp"
#include "sea/storms.hpp"
#include "state.hpp"

namespace t_road_ventures {

using sim::ids::Edge;
using sim::ids::Good;
using sim::ids::Id;
using sim::ids::Mkt;
using sim::merchants::Line;
using sim::merchants::Venture;
using Leg = sim::testing::RoadLeg;

constexpr double kHour = 1.0 / 6.0;

struct Road : ::testing::Test {
  sim::world::World world = sim::testing::least_world();
  sim::state::State state = sim::state::State::make(world, 11);
  sim::derived::Derived derived = sim::derived::Derived::rebuild(world, state);

  void SetUp() override {
    world.market_kind = {2, 2, 0};  // market 2 lies abroad
    world.goods[0].weight_jin = 1.0;
    world.goods[1].weight_jin = 0.0;  // weighs nothing
    for (auto& r : world.routes) r.mode = sim::world::Mode::road;
    world.routes[3].mode = sim::world::Mode::sea;
    world.routes[4].mode = sim::world::Mode::sea;
    state.markets.usual_cash.assign(world.market_count, 0);
    state.day = 40;
    state.hour = 5;
  }

  // A merchant and a venture of it at market 0, on its way along `legs` when given.
  Id venture(std::vector<Leg> legs) {
    auto agent = state.merchants.agents.alloc();
    auto slot = state.merchants.ventures.alloc();
    auto& rows = state.merchants.venture_rows.rows;
    if (rows.size() <= slot.slot) rows.resize(slot.slot + 1);
    Venture& v = rows[slot.slot];
    v = Venture{};
    v.active = true;
    v.owner = Id{agent.slot, agent.generation};
    v.number = 100 + slot.slot;
    v.place = Mkt{0};
    if (!legs.empty()) v.trip = sim::testing::trip_along(world, state, Mkt{0}, legs);
    return Id{slot.slot, slot.generation};
  }
  Venture& row(Id id) { return state.merchants.venture_rows.rows[id.slot]; }
  // The venture's cargo heads to its trip's end, as its departure sent it.
  void send_ahead(Id id) { sim::testing::send_ahead(state, *row(id).trip, row(id).cargo); }

  sim::Status step() { return sim::day::road::ventures(world, state, derived); }
  void steps(int n) {
    for (int i = 0; i < n; ++i) ASSERT_TRUE(step()) << "road hour " << i;
  }

  sim::rng::Rng& merchants_stream() {
    return state.streams.rngs[state.streams.open(state.seed, "merchants")];
  }
  // The stream as it would be after `n` more draws.
  sim::rng::Rng after(int n) {
    sim::rng::Rng r = merchants_stream();
    for (int i = 0; i < n; ++i) r.next();
    return r;
  }
  void hazardous(std::uint32_t edge, double risk) {
    if (world.travel.hazards.size() <= edge) world.travel.hazards.resize(edge + 1);
    world.travel.hazards[edge] = {risk, true};
  }
  std::int32_t clock() const { return state.day * 12 + state.hour; }
};

TEST_F(Road, AVentureMovesOneDoubleHourPerStepAndArrivesAtTheEndOfItsLastLeg) {
  Id id = venture({Leg{Edge{0}, Mkt{1}, 0.25}, Leg{Edge{1}, Mkt{0}, 0.25}});
  row(id).cargo = {Line{Good{0}, 2'000'000, 300}};
  send_ahead(id);
  const sim::rng::Rng before = merchants_stream();
  steps(1);
  EXPECT_NEAR(row(id).trip->days_left, 0.25 - kHour, 1e-12);
  EXPECT_EQ(row(id).place, Mkt{0});
  steps(1);  // the first leg ends; the rest of the hour goes on the second
  EXPECT_EQ(row(id).place, Mkt{1});
  EXPECT_EQ(row(id).trip->leg, 1);
  EXPECT_TRUE(row(id).trip);
  steps(1);
  EXPECT_FALSE(row(id).trip);
  EXPECT_EQ(row(id).place, Mkt{0});
  EXPECT_EQ(row(id).carriage, 1);  // all by road
  EXPECT_EQ(row(id).arrival, 4);
  // no hazard on the way: no draw
  EXPECT_EQ(merchants_stream(), before);
  // arrived: it stays
  const Venture still = row(id);
  steps(2);
  EXPECT_EQ(row(id), still);
}

TEST_F(Road, VenturesThatMayNotMoveAreSkippedAndTheOthersMoveInSlotOrder) {
  struct Case {
    const char* name;
    void (*spoil)(Road&, Id);
  };
  const Case cases[] = {
      {"inactive row", [](Road& t, Id id) { t.row(id).active = false; }},
      {"the merchant's slot was reused",
       [](Road& t, Id id) {
         Id owner = t.row(id).owner;
         t.state.merchants.agents.release(owner);
         t.state.merchants.agents.alloc();
       }},
      {"its hold clock is now", [](Road& t, Id id) { t.row(id).wait_until = t.clock(); }},
      {"its hold clock is later", [](Road& t, Id id) { t.row(id).wait_until = t.clock() + 1; }},
      {"not travelling", [](Road& t, Id id) { t.row(id).trip.reset(); }},
      {"its slot is not live", [](Road& t, Id id) { t.state.merchants.ventures.release(id); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state.merchants = {};
    Id skipped = venture({Leg{Edge{0}, Mkt{1}, 1.0}});
    Id moving = venture({Leg{Edge{0}, Mkt{1}, 1.0}});
    c.spoil(*this, skipped);
    const Venture before = row(skipped);
    steps(1);
    EXPECT_EQ(row(skipped), before);
    EXPECT_NEAR(row(moving).trip->days_left, 1.0 - kHour, 1e-12);
  }
}

TEST_F(Road, AHoldClockEqualToNowHoldsForThisStepOnly) {
  Id id = venture({Leg{Edge{0}, Mkt{1}, 1.0}});
  row(id).wait_until = clock();
  steps(1);
  EXPECT_EQ(row(id).trip->days_left, 1.0);
  state.hour += 1;
  steps(1);
  EXPECT_NEAR(row(id).trip->days_left, 1.0 - kHour, 1e-12);
}

TEST_F(Road, NothingMovesOnAMarketGridThatIsNotTheWorldsAsBuilt) {
  Id id = venture({Leg{Edge{0}, Mkt{1}, 1.0}});
  state.markets.usual_cash.assign(world.market_count + 1, 0);
  steps(1);
  EXPECT_EQ(row(id).trip->days_left, 1.0);
  world.county_count = 1;  // all county markets opened
  steps(1);
  EXPECT_NEAR(row(id).trip->days_left, 1.0 - kHour, 1e-12);
}

TEST_F(Road, ALandRoadDrawsForItsHazardOnlyWhenTheCargoWeighsSomething) {
  struct Case {
    const char* name;
    std::vector<Line> cargo;
    bool hazard_flag;
    int draws;
  };
  const Case cases[] = {
      {"laden", {Line{Good{0}, 1'000'000, 10}}, true, 1},
      {"goods that weigh nothing", {Line{Good{1}, 5'000'000, 10}}, true, 0},
      {"no cargo", {}, true, 0},
      {"a leg that is not hazardous", {Line{Good{0}, 1'000'000, 10}}, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state.merchants = {};
    world.travel.hazards = {{0.0, c.hazard_flag}};
    Id id = venture({Leg{Edge{0}, Mkt{1}, 1.0}});
    row(id).cargo = c.cargo;
    const sim::rng::Rng want = after(c.draws);
    steps(1);
    EXPECT_EQ(merchants_stream(), want);
    // a risk of 0 loses nothing and the venture goes on
    EXPECT_NEAR(row(id).trip->days_left, 1.0 - kHour, 1e-12);
  }
  // a held trip draws nothing
  state.merchants = {};
  world.travel.hazards = {{1.0, true}};
  Id held = venture({Leg{Edge{0}, Mkt{1}, 1.0}});
  row(held).cargo = {Line{Good{0}, 1'000'000, 10}};
  row(held).held = 3;
  const sim::rng::Rng want = after(0);
  steps(1);
  EXPECT_EQ(merchants_stream(), want);
}

struct Crossing : Road {
  void SetUp() override {
    Road::SetUp();
    world.sea.emplace();
    derived.crossings.emplace();
    derived.merchant_report.emplace();
    derived.merchant_report->itineraries.emplace();
  }
  // A venture sailing from market 0 over route 3 to market 2 abroad.
  Id ship(double days = 1.0) {
    Id id = venture({Leg{Edge{3}, Mkt{2}, days}});
    row(id).cargo = {Line{Good{0}, 10'000'000, 1000}};
    send_ahead(id);
    state.sea.voyages[row(id).number] = sim::sea::Voyage{};
    return id;
  }
};

TEST_F(Crossing, AWreckIsDecidedByOneDrawAgainstTheLegsRiskRaisedByADangerAndScaled) {
  struct Case {
    const char* name;
    double risk;
    std::vector<sim::movement::HazardEdge> dangers;
    double danger_risk;
    double factor;
    bool wrecked;
  };
  // The first draw of the stream decides every case; find it.
  const double u = after(0).next();
  const Case cases[] = {
      {"risk above the draw", u + 0.01, {}, 0, 1, true},
      {"risk at the draw", u, {}, 0, 1, false},
      {"zero risk", 0.0, {}, 0, 1, false},
      {"raised by a danger still on", 0.0, {{Edge{3}, 41}}, u + 0.01, 1, true},
      {"a danger whose last day is today", 0.0, {{Edge{3}, 40}}, u + 0.01, 1, false},
      {"scaled up by the hazard factor", u / 2 + 0.01, {}, 0, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state.merchants = {};
    state.sea.voyages.clear();
    derived.crossings.emplace();
    state.streams = sim::rng::Streams::make(state.seed);
    hazardous(3, c.risk);
    world.travel.hazard_edges = c.dangers;
    world.travel.danger_risk = c.danger_risk;
    world.travel.hazard_factor = c.factor;
    Id id = ship();
    row(id).legs_run = 3;
    auto& itineraries = derived.merchant_report->itineraries->ventures;
    itineraries.clear();
    itineraries[id] = {};
    const sim::rng::Rng want = after(1);
    steps(1);
    EXPECT_EQ(merchants_stream(), want);
    const Venture& v = row(id);
    if (c.wrecked) {
      EXPECT_FALSE(v.trip);
      EXPECT_EQ(v.place, Mkt{0});
      EXPECT_EQ(v.legs_run, 0u);
      EXPECT_EQ(v.sea_losses, 1u);
      EXPECT_FALSE(state.sea.voyages.contains(v.number));
      EXPECT_EQ(derived.crossings->years[0].outcomes[Mkt{2}].wrecks, 1u);
      const auto& it = itineraries[id];
      EXPECT_EQ(it.kind, 5);
      EXPECT_EQ(it.last_time, clock() - 1);
    } else {
      EXPECT_TRUE(v.trip);
      EXPECT_NEAR(v.trip->days_left, 1.0 - kHour, 1e-12);
      EXPECT_TRUE(state.sea.voyages.contains(v.number));
      EXPECT_TRUE(derived.crossings->years.empty());
    }
  }
}

TEST_F(Crossing, AWreckTakesTheVenturesCoinOutOfItsPurseButNeverMoreThanThePurseHolds) {
  struct Case {
    const char* name;
    std::int64_t held;     // in the venture's purse
    std::int64_t carried;  // the venture's own figure
    std::int64_t left;
    std::int64_t retired;
  };
  const Case cases[] = {
      {"the purse holds more", 800, 500, 300, 500},
      {"the purse holds just that", 500, 500, 0, 500},
      {"the purse holds less", 300, 500, 0, 300},
      {"the purse is empty", 0, 500, 0, 0},
  };
  hazardous(3, 1.0);  // every draw wrecks
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state.merchants = {};
    state.sea.voyages.clear();
    Id id = ship();
    const sim::ids::Holder purse = state.holders.alloc(sim::holders::HolderKind::Venture,
                                                       sim::ids::Area{0}, std::nullopt, id.slot);
    state.holders.coin[purse.v] = c.held;
    row(id).purse = purse;
    row(id).cash = c.carried;
    const std::int64_t retired_before = state.area_totals[0].retired;
    steps(1);
    ASSERT_FALSE(row(id).trip);
    EXPECT_EQ(state.holders.coin[purse.v], c.left);
    EXPECT_EQ(state.area_totals[0].retired - retired_before, c.retired);
    EXPECT_EQ(row(id).cash, 0);
  }
}

TEST_F(Crossing, AShipCarryingNeitherCoinNorCargoIsNeverWrecked) {
  hazardous(3, 1.0);
  Id id = ship();
  row(id).cargo.clear();
  const sim::rng::Rng want = after(0);
  steps(1);
  EXPECT_EQ(merchants_stream(), want);
  EXPECT_TRUE(row(id).trip);
  // coin alone is enough to draw
  row(id).cash = 5;
  hazardous(3, 0.0);
  const sim::rng::Rng one = after(1);
  steps(1);
  EXPECT_EQ(merchants_stream(), one);
}

TEST_F(Crossing, AShipArrivesAbroadAndLaterLandsAtHome) {
  Id id = ship(kHour);
  steps(1);
  Venture& v = row(id);
  EXPECT_EQ(v.place, Mkt{2});
  EXPECT_EQ(v.arrival, 2);
  EXPECT_EQ(v.carriage, 2);  // by water
  EXPECT_EQ(state.sea.ports[Mkt{2}].crossings, 1u);
  EXPECT_TRUE(state.sea.voyages.contains(v.number));  // the crossing goes on
  const auto& abroad = derived.crossings->years[0].abroad[Mkt{2}];
  EXPECT_EQ(abroad.count, 1u);
  EXPECT_EQ(abroad.first, 1000.0);
  // home again over route 4; an emptied line is dropped on landing
  v.trip = sim::testing::trip_along(world, state, Mkt{2}, {Leg{Edge{4}, Mkt{1}, kHour}});
  v.cargo.push_back(Line{Good{1}, 0, 0});
  send_ahead(id);
  state.sea.year = 3;
  steps(1);
  Venture& w = row(id);
  EXPECT_EQ(w.place, Mkt{1});
  EXPECT_EQ(w.arrival, 4);
  EXPECT_EQ(w.cargo.size(), 1u);
  EXPECT_EQ(state.sea.ports[Mkt{1}].landings, 1u);
  EXPECT_EQ(state.sea.ports[Mkt{1}].arrivals, 1u);
  EXPECT_FALSE(state.sea.voyages.contains(w.number));
  const auto& landed = derived.crossings->years[3];
  EXPECT_EQ(landed.landings.at(Mkt{1}).count, 1u);
  EXPECT_EQ(landed.landings.at(Mkt{1}).first, 1000.0);
  EXPECT_EQ(landed.by_second.at(Mkt{2}).count, 1u);
  EXPECT_TRUE(landed.outcomes.empty());
}

struct Storms : Crossing {
  void SetUp() override {
    Crossing::SetUp();
    world.storms = sim::sea::storms::Cfg{2.5};
    state.sea.storms = {sim::sea::Storm{state.day - 3, state.day - 1, 0.5, {}},
                        sim::sea::Storm{state.day, state.day + 1, 0.5, {}}};
  }
};

TEST_F(Storms, AShipMeetingTodaysStormThrowsCargoOverAndStaysInPort) {
  hazardous(3, 1.0);  // would be wrecked if it sailed on
  Id id = ship();
  derived.merchant_report->itineraries->ventures[id] = {};
  const sim::rng::Rng want = after(0);
  steps(1);
  const Venture& v = row(id);
  EXPECT_EQ(v.cargo, (std::vector<Line>{Line{Good{0}, 5'000'000, 500}}));
  EXPECT_EQ(v.storm_losses, 500);
  EXPECT_EQ(state.sea.storm_losses, 1u);
  EXPECT_EQ(state.sea.storm_loss_value, 500);
  ASSERT_EQ(state.sea.storms[1].met.size(), 1u);
  EXPECT_EQ(state.sea.storms[1].met[0].ship, v.number);
  EXPECT_TRUE(state.sea.storms[0].met.empty());
  const sim::sea::Shelter& s = state.sea.shelters.at(v.number);
  EXPECT_EQ(s.until, state.day + 3);  // ceiling of 2.5 days
  EXPECT_EQ(s.port, Mkt{0});
  // in port: held for the weather, no draw, no move
  EXPECT_EQ(v.held, 6);
  EXPECT_EQ(v.trip->days_left, 1.0);
  EXPECT_EQ(merchants_stream(), want);
  // noted as waiting from the double-hour at which the road step began
  const auto& it = derived.merchant_report->itineraries->ventures[id];
  EXPECT_EQ(it.kind, 5);
  EXPECT_EQ(it.last_time, state.day * 12 + 4);
  // the next hour it is still in port and meets no storm again
  state.hour += 1;
  steps(1);
  EXPECT_EQ(state.sea.storms[1].met.size(), 1u);
  EXPECT_EQ(row(id).trip->days_left, 1.0);
  EXPECT_EQ(merchants_stream(), want);
}

TEST_F(Storms, ShipsThatKeepTheirCargoSailOn) {
  struct Case {
    const char* name;
    void (*set)(Storms&, Id);
    bool met;
    std::int64_t thrown;
  };
  const Case cases[] = {
      {"no cargo", [](Storms& t, Id id) { t.row(id).cargo.clear(); }, true, 0},
      {"no delay in port", [](Storms& t, Id) { t.world.storms->delay = 0; }, true, 500},
      {"a storm that throws nothing", [](Storms& t, Id) { t.state.sea.storms[1].share = 0; }, true, 0},
      {"no storm today", [](Storms& t, Id) { t.state.sea.storms.pop_back(); }, false, 0},
      {"a world without a sea plan", [](Storms& t, Id) { t.world.sea.reset(); }, false, 0},
      {"a trip held already", [](Storms& t, Id id) { t.row(id).held = 2; }, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    state.merchants = {};
    state.sea.voyages.clear();
    Id id = ship();
    c.set(*this, id);
    const std::uint8_t hold = row(id).held;
    steps(1);
    const Venture& v = row(id);
    EXPECT_EQ(state.sea.storms.size() > 1 && !state.sea.storms[1].met.empty(), c.met);
    EXPECT_EQ(v.storm_losses, c.thrown);
    EXPECT_TRUE(state.sea.shelters.empty());
    EXPECT_EQ(v.held, hold);
    EXPECT_NEAR(v.trip->days_left, 1.0 - kHour, 1e-12);
  }
}

TEST_F(Crossing, AShipInPortDrawsNothingAndDoesNotMove) {
  hazardous(3, 1.0);
  Id id = ship();
  state.sea.shelters[row(id).number] = sim::sea::Shelter{state.day + 1, Mkt{0}};
  const sim::rng::Rng want = after(0);
  steps(1);
  EXPECT_EQ(merchants_stream(), want);
  EXPECT_EQ(row(id).trip->days_left, 1.0);
  EXPECT_EQ(row(id).held, 6);
  // the shelter ends on its day
  state.day += 1;
  state.sea.voyages[row(id).number] = sim::sea::Voyage{};
  hazardous(3, 0.0);
  row(id).held = 0;
  const sim::rng::Rng one = after(1);
  steps(1);
  EXPECT_EQ(merchants_stream(), one);
  EXPECT_NEAR(row(id).trip->days_left, 1.0 - kHour, 1e-12);
}

TEST_F(Road, AFailingVentureEndsTheStepAfterTheEarlierOnesMoved) {
  Id first = venture({Leg{Edge{0}, Mkt{1}, 1.0}});
  Id broken = venture({Leg{Edge{0}, Mkt{1}, 0.1}});
  Id last = venture({Leg{Edge{0}, Mkt{1}, 1.0}});
  // Its way on from market 1 to market 2 is the world's fastest path, and none leads there.
  sim::testing::lay_paths(world);
  row(broken).trip->route = sim::movement::Fastest{sim::world::kCart, true};
  row(broken).trip->to = Mkt{2};
  auto r = step();
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().message, "a trip from 0 to 2 lost its path at market 1");
  EXPECT_NEAR(row(first).trip->days_left, 1.0 - kHour, 1e-12);
  EXPECT_EQ(row(last).trip->days_left, 1.0);
}

}  // namespace t_road_ventures
