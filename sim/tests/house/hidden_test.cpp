#include "house/hidden.hpp"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "derived.hpp"
#include "house/law.hpp"
#include "house/orders.hpp"
#include "house_rec.hpp"
#include "market_rec.hpp"
#include "movement_rec.hpp"
#include "../sample_world.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::house::convoys {
namespace t_hidden {

constexpr std::uint32_t kId = 7;
const ids::Mkt kSeat{0};
const ids::Mkt kThere{1};
// Edge 0 is made a river that takes boats only; edge 1 takes carts too.
const ids::Edge kBoatsOnly{0};
const ids::Edge kCartsToo{1};

// The sample world with the town connections taken out, so that a caught chance reaches
// the draw as it is given.
const world::World& road_world() {
  static const world::World w = [] {
    world::World x = testing::sample_world();
    x.connections.reset();
    x.routes[kBoatsOnly.i()].mask = world::kBoat;
    x.routes[kCartsToo.i()].mask = world::kBoat | world::kCart;
    if (x.sea) x.sea->licence.lateStanding = 2.5;
    return x;
  }();
  return w;
}

// A good with a weight and a price.
ids::Good heavy_good() {
  const world::World& w = road_world();
  for (std::size_t g = 0; g < w.goods.size(); ++g)
    if (w.goods[g].weight_jin > 0 && w.goods[g].base_price > 0)
      return ids::Good{static_cast<std::uint16_t>(g)};
  ADD_FAILURE() << "the sample era has no good with weight and price";
  return ids::Good{0};
}

// The sample game with a house of ours whose convoy stands at kThere.
struct Road {
  const world::World& world = road_world();
  state::State state = testing::opened_sample().state;
  derived::Derived derived = testing::opened_sample().derived;
  ids::HouseIx h{static_cast<std::uint16_t>(testing::opened_sample().state.houses.size())};
  ids::Good good = heavy_good();

  Road() {
    House house;
    house.id = "tester";
    house.seat = kSeat;
    house.standing = 50;
    house.holder =
        state.holders.push(holders::HolderKind::House, ids::Area{0}, std::nullopt, h.i());
    Convoy c;
    c.id = kId;
    c.at = kThere;
    c.cargo.assign(world.goods.size(), 0);
    c.cost_basis.assign(world.goods.size(), 0);
    house.convoys.push_back(c);
    state.houses.list.push_back(std::move(house));
    // Markets that hold the good and buy what is forfeited.
    const std::size_t goods = world.goods.size();
    state.markets = market::Markets::make(world.all_markets, goods);
    for (std::size_t m = 0; m < world.all_markets; ++m) {
      state.markets.stock[m * goods + good.i()] = 100 * ids::kUnit;
      state.markets.usual[m * goods + good.i()] = 5;
      state.markets.demand[m * goods + good.i()] = 5;
    }
    derived = derived::Derived::rebuild(world, state);
  }
  House& house() { return state.houses[h]; }
  Convoy& convoy() { return house().convoys[0]; }
  ids::Qty& cargo() { return convoy().cargo[good.i()]; }
  // Loads the convoy with that weight of the good.
  void load_jin(double jin) {
    cargo() = static_cast<ids::Qty>(std::llround(jin / world.goods[good.i()].weight_jin * 1e6));
  }
  std::vector<std::string> messages() {
    std::vector<std::string> out;
    for (const Message& m : house().messages) out.push_back(m.text);
    return out;
  }
  const std::string& name(ids::Mkt m) const { return world.market_names[m.i()]; }
};

// The first day (a period's first) whose law draw for the key lies in [lo, hi).
std::optional<std::int32_t> day_drawing(const Road& r, ids::Mkt market, const char* act,
                                        double lo, double hi) {
  for (std::int32_t day = 0; day < 10000; day += 10) {
    const double x = law_draw(r.state, r.h, kId, market, act, day, "search").x;
    if (x >= lo && x < hi) return day;
  }
  return std::nullopt;
}

TEST(CrossHeld, EachThreeHundredJinOfCargoIsOneChanceAtTheChanceGiven) {
  // Entering the held town at kThere from kSeat: the draw is keyed on the origin.
  struct Case {
    double caught;
    double jin;
    double lo, hi;  // where the day's draw lies
    bool seized;
  };
  const Case cases[] = {
      {0.5, 300, 0.30, 0.48, true},   {0.5, 300, 0.52, 0.73, false},
      {0.5, 600, 0.52, 0.73, true},   {0.5, 600, 0.77, 1.00, false},
      {0.5, 150, 0.20, 0.28, true},   {0.5, 150, 0.31, 0.50, false},  // 1 - 0.5^0.5 ≈ 0.293
      {1.7, 1, 0.90, 1.00, true},     {-0.3, 100000, 0.00, 0.10, false},
      {std::nan(""), 100000, 0.00, 0.10, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("caught {} at {} jin, draw in [{}, {})", c.caught, c.jin, c.lo, c.hi));
    Road r;
    const auto day = day_drawing(r, kSeat, "held-enter", c.lo, c.hi);
    ASSERT_TRUE(day);
    r.state.day = *day + 9;  // any day of the period draws alike
    r.load_jin(c.jin);
    const ids::Qty before = r.cargo();
    ASSERT_TRUE(cross_held(r.world, r.state, r.derived, r.h, 0, c.caught, 0.5, kSeat, kThere));
    if (c.seized) {
      EXPECT_EQ(r.cargo(), before - before / 2);
      EXPECT_EQ(r.messages(),
                std::vector<std::string>{fmt::format(
                    "The realm's officers caught the convoy crossing at {} and seized its cargo.",
                    r.name(kThere))});
    } else {
      EXPECT_EQ(r.cargo(), before);
      EXPECT_TRUE(r.messages().empty());
    }
  }
}

TEST(CrossHeld, LeavingAHeldTownIsJudgedAtTheArrivalMarket) {
  // The convoy arrives at kThere from the held town kSeat: the act is "held-leave" at kThere.
  Road probe;
  std::optional<std::int32_t> caught_day, free_day;
  for (std::int32_t day = 0; day < 20000 && !(caught_day && free_day); day += 10) {
    const double leave = law_draw(probe.state, probe.h, kId, kThere, "held-leave", day, "search").x;
    const double enter = law_draw(probe.state, probe.h, kId, kSeat, "held-enter", day, "search").x;
    if (leave < 0.45 && enter > 0.55) caught_day = day;
    if (leave > 0.55 && enter < 0.45) free_day = day;
  }
  ASSERT_TRUE(caught_day && free_day);
  for (const auto& [day, seized] : {std::pair{*caught_day, true}, std::pair{*free_day, false}}) {
    Road r;
    r.state.day = day;
    r.load_jin(300);
    const ids::Qty before = r.cargo();
    ASSERT_TRUE(cross_held(r.world, r.state, r.derived, r.h, 0, 0.5, 1.0, kSeat, kSeat));
    EXPECT_EQ(r.cargo() < before, seized) << day;
    if (seized) {
      EXPECT_EQ(r.cargo(), 0);
      EXPECT_EQ(r.messages(),
                std::vector<std::string>{fmt::format(
                    "The realm's officers caught the convoy crossing at {} and seized its cargo.",
                    r.name(kSeat))});
    }
  }
}

TEST(CrossHeld, AnEmptyConvoyIsLeftAlone) {
  Road r;
  ASSERT_TRUE(cross_held(r.world, r.state, r.derived, r.h, 0, 1.0, 1.0, kSeat, kThere));
  EXPECT_TRUE(r.messages().empty());
  EXPECT_EQ(r.state.houses, Road().state.houses);
}

TEST(LandFromAbroad, ALateLicenceCostsStandingAndEveryLandingUsesItUp) {
  ASSERT_TRUE(road_world().sea);
  struct Case {
    std::optional<std::int32_t> expires;  // relative to today
    double standing;
    double after;
  };
  const Case cases[] = {
      {std::nullopt, 50, 50}, {0, 50, 50}, {3, 50, 50}, {-1, 50, 47.5}, {-200, 2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expires ? *c.expires : 999);
    Road r;
    r.state.day = 400;
    r.house().standing = c.standing;
    if (c.expires) r.convoy().licence = Licence{kSeat, kThere, 300, 400 + *c.expires};
    ASSERT_TRUE(land_from_abroad(r.world, r.state, r.derived, r.h, 0, ids::Mkt{2}));
    EXPECT_EQ(r.house().standing, c.after);
    EXPECT_FALSE(r.convoy().licence.has_value());
    if (c.expires && *c.expires < 0) {
      EXPECT_EQ(r.messages(), std::vector<std::string>{
                                  "tester-c7 came home after its licence ran out: standing \u22122.5"});
    } else {
      EXPECT_TRUE(r.messages().empty());
    }
  }
}

TEST(BookHidden, AFindingForfeitsItsShareAndStrandsAConvoyWhoseVesselsTheEdgeNeeded) {
  struct Case {
    ids::Edge edge;
    bool vessels;
    bool stranded;
  };
  const Case cases[] = {
      {kBoatsOnly, true, true},    // carts and packs left on a river for boats
      {kBoatsOnly, false, false},  // the boats stay
      {kCartsToo, true, false},    // the carts go on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("edge {} vessels {}", c.edge.v, c.vessels));
    Road r;
    r.state.day = 55;
    r.convoy().units = {2, 1, 1, 3};
    r.cargo() = 10 * ids::kUnit;
    r.convoy().hidden = Hidden{kHiding, 0, 1234};
    r.convoy().pending.push_back(sim::orders::Order{});
    r.convoy().standing = Standing{};
    const ids::Mkt to{2};
    const movement::Load all{r.good, 10 * ids::kUnit};
    r.state.movement.heading_to(to, std::span(&all, 1));
    const std::size_t cell = to.i() * r.state.movement.goods() + r.good.i();
    const ids::Qty heading = r.state.movement.heading[cell];

    std::vector<CargoLine> lines = r.convoy().lines();
    const orders::Penalty penalty{0.5, kThere, c.vessels};
    auto stranded = book_hidden(r.world, r.state, r.derived, r.h, 0, to, c.edge, lines, penalty, true);
    ASSERT_TRUE(stranded) << stranded.error().message;
    EXPECT_EQ(*stranded, c.stranded);
    EXPECT_EQ(r.cargo(), 5 * ids::kUnit);
    EXPECT_EQ(lines, r.convoy().lines());
    EXPECT_EQ(r.state.movement.heading[cell], heading - 5 * ids::kUnit);
    EXPECT_EQ(r.convoy().units.boat, c.vessels ? 0 : 2);
    EXPECT_EQ(r.convoy().units.cart, 1);
    EXPECT_EQ(r.convoy().hidden->value, 1234);
    EXPECT_EQ(r.messages(),
              std::vector<std::string>{fmt::format("Hidden goods found at {}.", r.name(kThere))});
    if (c.stranded) {
      EXPECT_EQ(r.convoy().hidden->stage, kClear);
      EXPECT_EQ(r.convoy().arrived, 55);
      EXPECT_TRUE(r.convoy().pending.empty());
      EXPECT_FALSE(r.convoy().standing.has_value());
    } else {
      EXPECT_EQ(r.convoy().hidden->stage, kFound);
      EXPECT_FALSE(r.convoy().arrived.has_value());
      EXPECT_EQ(r.convoy().pending.size(), 1u);
      EXPECT_TRUE(r.convoy().standing.has_value());
    }
  }
}

TEST(BookHidden, LinesTheConvoyNoLongerCarriesLeaveTheFlowsHeadingThere) {
  // The road hour's lines can hold more than the convoy carries once the finding is booked.
  Road r;
  r.cargo() = 4 * ids::kUnit;
  const ids::Mkt to{2};
  const movement::Load all{r.good, 10 * ids::kUnit};
  r.state.movement.heading_to(to, std::span(&all, 1));
  const std::size_t cell = to.i() * r.state.movement.goods() + r.good.i();
  const ids::Qty heading = r.state.movement.heading[cell];
  std::vector<CargoLine> lines{{r.good, 10 * ids::kUnit}};
  ASSERT_TRUE(book_hidden(r.world, r.state, r.derived, r.h, 0, to, kCartsToo, lines,
                          orders::Penalty{0.25, kThere, false}, false));
  EXPECT_EQ(r.cargo(), 3 * ids::kUnit);
  EXPECT_EQ(r.state.movement.heading[cell], heading - 7 * ids::kUnit);
  EXPECT_EQ(lines, (std::vector<CargoLine>{{r.good, 3 * ids::kUnit}}));
  EXPECT_TRUE(r.messages().empty());
}

movement::Trip trip_to(ids::Mkt to) {
  movement::Trip t;
  t.from = kSeat;
  t.to = to;
  t.route = movement::Fastest{15, true};
  t.leg = 1;
  t.edge = kCartsToo;
  t.days_left = 1.5;
  t.leg_days = 2;
  t.departed = 3;
  t.leg_began = 3;
  return t;
}

TEST(HiddenOffice, AnOfficeThatDoesNotSearchMarksTheGoodsPassedOnlyWhereItActs) {
  const world::World& w = road_world();
  ASSERT_LT(w.province_count, w.first_county()) << "the sample era needs a place abroad";
  const ids::Mkt abroad{static_cast<std::uint16_t>(w.province_count)};
  struct Case {
    std::uint8_t stage;
    ids::Mkt at;
    std::uint8_t passed;
  };
  const Case cases[] = {
      {kHiding, kThere, 1},   // a realm office lets it by unsearched
      {kHiding, abroad, 0},   // no office outside the realm without a gate
      {kDeclared, kThere, 0},  // the check on official names finds no tax to apply
      {kFound, kThere, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("stage {} at {}", c.stage, c.at.v));
    Road r;
    r.cargo() = 6 * ids::kUnit;
    r.convoy().hidden = Hidden{c.stage, 0, 99};
    const std::vector<CargoLine> lines = r.convoy().lines();
    auto answer = hidden_office(r.world, r.state, r.derived, r.h, 0, trip_to(ids::Mkt{2}), c.at,
                                kCartsToo, lines);
    ASSERT_TRUE(answer) << answer.error().message;
    EXPECT_EQ(*answer, kGoOn);
    EXPECT_EQ(r.convoy().hidden->stage, c.stage);
    EXPECT_EQ(r.convoy().hidden->flag, c.passed);
    EXPECT_EQ(r.cargo(), 6 * ids::kUnit);
    EXPECT_TRUE(r.messages().empty());
  }
}

TEST(AnswerHiddenTransit, TheHaltedConvoyTakesUpItsLegOnlyWhenItStillHidesGoods) {
  struct Case {
    const char* what;
    std::uint32_t id;
    bool on_road;
    std::uint8_t stage;
    bool let_pass;
    bool goes_on;
    std::uint8_t passed;
  };
  const Case cases[] = {
      {"let pass", kId, true, kHiding, true, true, 1},
      {"refused, no plan to fine by", kId, true, kHiding, false, true, 0},
      {"already found", kId, true, kFound, true, false, 0},
      {"at rest", kId, false, kHiding, true, false, 0},
      {"another convoy", kId + 1, true, kHiding, true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Road r;
    r.state.day = 20;
    r.cargo() = 8 * ids::kUnit;
    r.convoy().hidden = Hidden{c.stage, 0, 5};
    if (c.on_road) r.convoy().travel = trip_to(ids::Mkt{2});
    const std::size_t cell = kCartsToo.i() * r.state.movement.goods() + r.good.i();
    const double flow = r.state.movement.flows[cell];
    ASSERT_TRUE(answer_hidden_transit(r.world, r.state, r.derived, r.h, c.id, 20, c.let_pass));
    EXPECT_EQ(r.convoy().hidden->flag, c.passed);
    EXPECT_EQ(r.convoy().hidden->stage, c.stage);
    EXPECT_EQ(r.state.movement.flows[cell], c.goes_on ? flow + 8.0 : flow);
    if (c.on_road) {
      EXPECT_EQ(r.convoy().travel->leg_began, c.goes_on ? 20 : 3);
    }
  }
}

}  // namespace t_hidden
}  // namespace sim::house::convoys
