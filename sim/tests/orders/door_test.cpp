// The one door of orders: its checks in their order, the module each kind reaches, the
// outcomes and the house message of an order's outcome.
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "derived.hpp"
#include "market_rec.hpp"
#include "orders.hpp"
#include "orders/door.hpp"
#include "orders/kind_rec.hpp"
#include "orders/tags.hpp"
#include "orders_rec.hpp"
#include "sample_kinds.hpp"
#include "../sample_world.hpp"
#include "state.hpp"
#include "state/open.hpp"
#include "world.hpp"

namespace t_orders_door {

using sim::ids::HouseIx;
using sim::ids::Mkt;
using sim::orders::By;
using sim::orders::Done;
using sim::orders::Order;
using sim::orders::Outcome;
using sim::orders::Refused;
using sim::orders::Settlement;
using sim::orders::System;
namespace k = sim::orders::kind;

constexpr std::uint32_t kConvoy = 7;
constexpr std::uint32_t kWorkshop = 9;
const Mkt kSeat{0};
const Mkt kThere{1};

// The answer of an order as one text: its refusal, "done: {detail}", or "error: {}".
std::string said(const sim::Result<Outcome>& r) {
  if (!r) return "error: " + r.error().message;
  if (const auto* x = std::get_if<Refused>(&*r)) return x->reason;
  return "done: " + std::get<Done>(*r).detail.value_or("");
}

template <class K>
sim::orders::Kind kind_of(K k) {
  return sim::orders::Kind{std::move(k)};
}

template <class K>
Order order_of(K kind, std::optional<By> by = By::Player,
               std::optional<System> system = std::nullopt,
               std::optional<std::string> note = std::nullopt) {
  Order o;
  o.kind = kind_of(std::move(kind));
  o.by = by;
  o.system = system;
  o.note = std::move(note);
  return o;
}

const sim::testing::OpenedSample& opened() { return sim::testing::opened_sample(); }

// A sample game with one house: seated at the first market, one empty convoy standing at
// the second, one workshop there.
struct Game {
  const sim::world::World& world = sim::testing::sample_world();
  sim::state::State state = opened().state;
  sim::derived::Derived derived = opened().derived;
  const HouseIx h{0};

  Game() {
    // An empty grid: a trade that passes the door is tried by the house and buys nothing.
    state.markets = sim::market::Markets::make(world.all_markets, world.goods.size());
    derived = sim::derived::Derived::rebuild(world, state);
    sim::house::House house;
    house.id = "player";
    house.is_player = true;
    house.seat = kSeat;
    sim::house::Convoy convoy;
    convoy.id = kConvoy;
    convoy.at = kThere;
    convoy.cargo.assign(world.goods.size(), 0);
    convoy.cost_basis.assign(world.goods.size(), 0);
    house.convoys.push_back(convoy);
    sim::house::Workshop workshop;
    workshop.id = kWorkshop;
    workshop.market = kThere;
    house.workshops.push_back(workshop);
    state.houses.list.insert(state.houses.list.begin(), std::move(house));
  }
  sim::house::House& house() { return state.houses[h]; }

  sim::Result<Outcome> run(const Order& order, HouseIx at) {
    return sim::orders::execute_order(world, state, derived, at, order, false, nullptr, nullptr);
  }
  sim::Result<Outcome> run(const Order& order) { return run(order, h); }

  // Goods of the house still being handled into the place.
  void busy(const sim::handling::Place& place) {
    state.handling.scales[{h, place}] = sim::handling::Scale{sim::handling::Work{}};
  }
};

struct Door : ::testing::Test, Game {};

k::Buy buy_into_convoy() {
  return k::Buy{sim::orders::TradeTarget::Convoy, kConvoy, kThere, sim::ids::Good{0}, 1, 10};
}

// Each case sets the game up so that one check applies (and sometimes a later one too):
// the first that applies decides.
TEST_F(Door, ChecksRunInTheirOrderAndTheFirstThatAppliesDecides) {
  struct Case {
    const char* name;
    std::function<void(Game&)> setup;
    Order order;
    std::string expected;
    bool past_the_houses = false;
  };
  const Order end_lease = order_of(k::EndLease{kThere});
  const Order laden =
      order_of(buy_into_convoy(), By::Auto, System::Trade, std::string("ladenTrade"));
  auto ended = [](Game& d) { d.house().ended = sim::house::Ended{3, "ruin"}; };
  auto warehouse_busy = [](Game& d) { d.busy(sim::handling::Warehouse{kThere}); };
  const std::vector<Case> cases{
      {"a house index past the list", nullptr, end_lease, "no such house", true},
      {"an ended house", ended, end_lease, "the house has ended"},
      {"an ended house before handling", [&](Game& d) { ended(d), warehouse_busy(d); },
       end_lease, "the house has ended"},
      {"an ended house still closes its mission", ended,
       order_of(k::Mission{"closing", std::nullopt, std::nullopt}),
       "mission: not available yet"},
      {"an ended house and another mission item", ended,
       order_of(k::Mission{"other", std::nullopt, std::nullopt}), "the house has ended"},
      {"goods in handling", warehouse_busy, end_lease, "done: waits for handling"},
      {"nothing in handling", nullptr, end_lease, "endLease: not available yet"},
      {"laden trade of an empty convoy", nullptr, laden, "no goods bought for this trip"},
      {"laden trade of a convoy with goods", [](Game& d) { d.house().convoys[0].cargo[0] = 5; },
       laden, "nothing bought: price above the limit, no stock, or no cash"},
      {"laden trade with goods coming in", [](Game& d) { d.busy(sim::handling::Convoy{kConvoy}); },
       laden, "nothing bought: price above the limit, no stock, or no cash"},
      {"the player's trade of an empty convoy", nullptr,
       order_of(buy_into_convoy(), By::Player, System::Trade, std::string("ladenTrade")),
       "nothing bought: price above the limit, no stock, or no cash"},
      {"the automation's other trade of an empty convoy", nullptr,
       order_of(buy_into_convoy(), By::Auto, System::Trade), "nothing bought: price above the limit, no stock, or no cash"},
      {"the automation opens a shop", nullptr, order_of(k::OpenShop{kThere}, By::Auto),
       "shopkeeping needs Trade in hand at the single town price"},
      {"the automation stocks a shop", nullptr,
       order_of(k::StockShop{kThere, std::nullopt, sim::ids::Good{0}, 1}, By::Auto),
       "shopkeeping needs Trade in hand at the single town price"},
      {"the player opens a shop", nullptr, order_of(k::OpenShop{kThere}),
       "openShop: not available yet"},
      {"the automation closes a shop of a house trading by hand", nullptr,
       order_of(k::CloseShop{kThere}, By::Auto), "the house has taken Trade in hand"},
      {"the automation closes a shop while it trades",
       [](Game& d) { d.house().systems[0] = true; }, order_of(k::CloseShop{kThere}, By::Auto),
       "closeShop: not available yet"},
      {"the player changes the same money", nullptr,
       order_of(k::Exchange{sim::ids::Area{0}, sim::ids::Area{0}, 5}), "the same money"},
  };
  for (const Case& c : cases) {
    Game d;
    if (c.setup) c.setup(d);
    const HouseIx at =
        c.past_the_houses ? HouseIx{static_cast<std::uint16_t>(d.state.houses.size())} : d.h;
    EXPECT_EQ(said(d.run(c.order, at)), c.expected) << c.name;
  }
}

// A game whose market grid is not open yet holds no market to trade at: the house refuses
// instead of reading the grid out of range.
TEST(DoorGrid, ATradeWhereTheGridHoldsNoMarketIsRefused) {
  Game d;
  d.state.markets = sim::market::Markets{};
  d.derived = sim::derived::Derived::rebuild(d.world, d.state);
  d.house().convoys[0].cargo[0] = 5;
  EXPECT_EQ(said(d.run(order_of(buy_into_convoy()))), "no such market");
}

TEST_F(Door, AnOrderMadeToWaitIsKeptForTheEndOfHandling) {
  busy(sim::handling::Warehouse{kThere});
  const Order o = order_of(k::EndLease{kThere});
  auto r = run(o);
  ASSERT_TRUE(r);
  ASSERT_TRUE(r->ok());
  EXPECT_EQ(std::get<Done>(*r), (Done{{}, "waits for handling", 0}));
  ASSERT_EQ(state.handling.waiting.size(), 1u);
  EXPECT_EQ(state.handling.waiting[0].first, h);
  EXPECT_EQ(state.handling.waiting[0].second, o);
}

TEST_F(Door, EveryKindReachesItsModuleOrIsNotAvailableYet) {
  for (std::size_t tag = 0; tag < sim::orders::kKinds; ++tag) {
    for (bool bare : {false, true}) {
      Game d;
      const Order o = order_of(sim::testing::sample_kind(tag, bare, tag + 1));
      const std::string type(o.kind->type_name());
      const std::string answer = said(d.run(o));
      if (tag == sim::orders::kTag<k::Exchange>) {
        // The money areas carry it out: the sample's areas are not the era's.
        EXPECT_EQ(answer, "no such money area") << type;
      } else if (sim::orders::is_any<k::Buy, k::Sell, k::Store, k::Withdraw, k::MovePawnGoods,
                                     k::Build, k::Borrow, k::Assign, k::BuyFromMakers,
                                     k::Haggle, k::SetHandling, k::Move, k::MoveHidden,
                                     k::MoveOwnBoats, k::MovePrepared, k::Upgrade,
                                     k::SetWorkshop, k::Repay, k::Deposit, k::WithdrawDeposit,
                                     k::SetSwitch, k::SetPriorities, k::SetAgent,
                                     k::NewConvoy, k::BuyTransport, k::SellTransport,
                                     k::SetStanding, k::Licence, k::MoveSeat>(*o.kind)) {
        // The house (or, for a seat move, the ending) carries these out itself; their own
        // tests check what they answer.
        EXPECT_NE(answer.rfind("error: ", 0), 0u) << tag << " " << type << ": " << answer;
      } else {
        EXPECT_EQ(answer, type + ": not available yet") << tag << " " << type;
      }
    }
  }
}

TEST_F(Door, AHouseKindThatReachesTheModulesHasNoArm) {
  const std::vector<Order> declined{
      order_of(buy_into_convoy()), order_of(k::Deposit{5}),
      order_of(k::MovePrepared{kConvoy, kSeat, true, true, 0, false, false})};
  for (const Order& o : declined) {
    auto r = sim::orders::carry_out(world, state, derived, h, o, false);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().message, std::string(o.kind->type_name()) + " has no arm");
  }
  // A pawnshop is built by the pawnshops, not the house.
  const Order pawnshop = order_of(k::Build{sim::orders::Building::Pawnshop, kThere, std::nullopt});
  EXPECT_EQ(said(sim::orders::carry_out(world, state, derived, h, pawnshop, false)),
            "build:pawnshop: not available yet");
}

TEST_F(Door, ActAnswersNoSuchHouseWithoutTouchingTheGame) {
  const sim::state::State before = state;
  boost::json::object moved{{"stale", 1}};
  const HouseIx past{static_cast<std::uint16_t>(state.houses.size())};
  auto r = sim::orders::act(world, state, derived, past, order_of(k::Deposit{5}), moved);
  EXPECT_EQ(said(r), "no such house");
  EXPECT_TRUE(moved.empty());
  EXPECT_TRUE(state == before);
}

TEST(DoorOutcome, ConstructorsAndBargains) {
  EXPECT_EQ(Outcome::done("sold"), Outcome(Done{{}, "sold", 0}));
  EXPECT_EQ(Outcome::waits(), Outcome(Done{{}, "waits for the convoy", 0}));
  EXPECT_TRUE(Outcome::waits().ok());
  EXPECT_EQ(Outcome::refused("no"), Outcome(Refused{"no"}));
  EXPECT_FALSE(Outcome::refused("no").ok());

  struct Case {
    Outcome outcome;
    std::optional<Settlement> first;
    std::optional<Settlement> second;
    Outcome expected;
  };
  const Done none{};
  const Done one{{Settlement{}}, "x", 0};
  const Done two{{Settlement{}, Settlement{}}, "x", 0};
  const std::vector<Case> cases{
      {Outcome::refused("no"), Settlement{}, Settlement{}, Outcome::refused("no")},
      {Outcome::done("x"), std::nullopt, std::nullopt, Outcome::done("x")},
      {Outcome::done("x"), Settlement{}, std::nullopt, one},
      {Outcome::done("x"), std::nullopt, Settlement{}, one},
      {Outcome::done("x"), Settlement{}, Settlement{}, two},
      {Outcome(one), Settlement{}, std::nullopt, two},
      {Outcome(none), std::nullopt, std::nullopt, none},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Outcome::with_bargains(c.outcome, c.first, c.second), c.expected);
  EXPECT_EQ(Outcome::with_bargains(Outcome::refused("no"), Settlement{}), Outcome::refused("no"));
  EXPECT_EQ(Outcome::with_bargains(Outcome::done("x"), Settlement{}), Outcome(one));
}

TEST(DoorMessage, TheHouseMessageByWhoGaveTheOrder) {
  struct Case {
    std::optional<By> by;
    Outcome outcome;
    std::optional<std::string> expected;
  };
  const Outcome refused = Outcome::refused("no such convoy");
  const Outcome detailed = Outcome::done("sold 1.0 for 12");
  const Outcome bare = Done{};
  const std::vector<Case> cases{
      {By::Auto, refused, std::nullopt},
      {By::Agent, refused, "agent: sell rejected: no such convoy"},
      {By::Player, refused, "sell rejected: no such convoy"},
      {By::Plan, refused, "sell rejected: no such convoy"},
      {std::nullopt, refused, "sell rejected: no such convoy"},
      {By::Agent, detailed, "agent: sell ok (sold 1.0 for 12)"},
      {By::Agent, bare, "agent: sell ok"},
      {By::Player, detailed, std::nullopt},
      {By::Auto, detailed, std::nullopt},
      {By::Plan, bare, std::nullopt},
      {std::nullopt, detailed, std::nullopt},
  };
  const k::Sell sell{sim::orders::TradeTarget::Warehouse, std::nullopt, kThere, sim::ids::Good{0},
                     1, 10, false};
  for (const Case& c : cases) {
    const Order o = order_of(sell, c.by);
    EXPECT_EQ(sim::orders::order_message(o, c.outcome), c.expected)
        << (c.by ? std::string(sim::orders::name(*c.by)) : "absent");
  }
}

TEST_F(Door, AfterAnOrderTheHouseIsToldAndTheOutcomeComesBack) {
  const Order sell = order_of(k::Sell{sim::orders::TradeTarget::Convoy, kConvoy, kThere,
                                      sim::ids::Good{0}, 1, 10, false});
  Order automated = sell;
  automated.by = By::Auto;
  const Outcome refused = Outcome::refused("no such convoy");
  auto r = sim::orders::after_order(world, state, derived, h, automated, refused);
  ASSERT_TRUE(r);
  EXPECT_EQ(*r, refused);
  EXPECT_TRUE(house().messages.empty());

  r = sim::orders::after_order(world, state, derived, h, sell, refused);
  ASSERT_TRUE(r);
  EXPECT_EQ(*r, refused);
  ASSERT_EQ(house().messages.size(), 1u);
  EXPECT_EQ(house().messages[0].text, "sell rejected: no such convoy");
  EXPECT_EQ(house().messages[0].day, state.day);
}

TEST_F(Door, TheMarketAndTheConvoyAnOrderConcerns) {
  using sim::orders::assignment::Branch;
  using sim::orders::assignment::Study;
  struct Case {
    sim::orders::Kind kind;
    std::optional<Mkt> market;
    std::optional<std::uint32_t> convoy;
  };
  const std::vector<Case> cases{
      {kind_of(k::Move{kConvoy, kSeat}), kSeat, kConvoy},
      {kind_of(k::MovePrepared{kConvoy, kThere, false, true, 2, false, false}), kThere, kConvoy},
      {kind_of(buy_into_convoy()), kThere, kConvoy},
      {kind_of(k::Buy{sim::orders::TradeTarget::Warehouse, std::nullopt, kThere,
                      sim::ids::Good{0}, 1, 1}),
       kThere, std::nullopt},
      {kind_of(k::Store{kConvoy, kThere, sim::ids::Good{0}, 1, false}), kThere, kConvoy},
      {kind_of(k::SetHandling{kConvoy, std::nullopt, {}}), std::nullopt, kConvoy},
      {kind_of(k::Upgrade{kWorkshop}), kThere, std::nullopt},
      {kind_of(k::Upgrade{kWorkshop + 1}), std::nullopt, std::nullopt},
      {kind_of(k::Assign{3, Branch{kThere}}), kThere, std::nullopt},
      {kind_of(k::Assign{3, sim::orders::assignment::Convoy{kConvoy}}), std::nullopt, std::nullopt},
      {kind_of(k::Assign{3, Study{}}), std::nullopt, std::nullopt},
      {kind_of(k::Rent{kThere, 2.0}), std::nullopt, std::nullopt},
      {kind_of(k::BuyLand{kThere, 1, false, std::nullopt}), std::nullopt, std::nullopt},
      {kind_of(k::OpenShop{kThere}), kThere, std::nullopt},
      {kind_of(k::Exchange{}), std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::string type(c.kind.type_name());
    EXPECT_EQ(sim::orders::named_market(world, state, h, c.kind), c.market) << type;
    EXPECT_EQ(sim::orders::manual_trade_convoy(c.kind), c.convoy) << type;
  }
}

TEST(DoorWords, WordSellersAreNamedExactly) {
  using sim::orders::WordSeller;
  const std::vector<std::pair<std::string, std::optional<WordSeller>>> cases{
      {"teahouse", WordSeller::Teahouse}, {"host", WordSeller::Host},
      {"broker", WordSeller::Broker},     {"Broker", std::nullopt},
      {"brokers", std::nullopt},          {"", std::nullopt},
  };
  for (const auto& [text, seller] : cases)
    EXPECT_EQ(sim::orders::word_seller(text), seller) << text;
}

}  // namespace t_orders_door
