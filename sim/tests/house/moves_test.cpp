// The house's move orders: what each refuses (changing nothing), the waits for the convoy,
// the opening, the monsoon and a storm, and the convoys that leave by land and by sea.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "exec_fixture.hpp"
#include "house/moves.hpp"
#include "house/voyages.hpp"
#include "money_areas/exchange.hpp"
#include "house.hpp"
#include "market_rec.hpp"
#include "movement.hpp"
#include "movement/depart.hpp"
#include "sea/storm_waits_rec.hpp"

namespace t_house_moves {

using namespace sim::testing::house_exec;
using sim::testing::sample_world;
using sim::ids::Good;
using sim::ids::Mkt;
namespace k = sim::orders::kind;
namespace ho = sim::house::orders;

Mkt mkt(std::string_view id) { return sample_world().market_index.at(std::string(id)); }

// A day whose day of the year lies in the sample voyages' way-out window, and one in the
// way home from the place abroad to the second port.
constexpr std::int32_t kSailingOut = 360 + 320;
constexpr std::int32_t kSailingHome = 115;

// A new game's market grid is not laid out; a departure values its cargo on it.
void lay_out_markets(Game& g) {
  const std::size_t goods = g.world.goods.size();
  g.state.markets = sim::market::Markets::make(g.world.all_markets, goods);
  for (std::size_t cell = 0; cell < g.world.all_markets * goods; ++cell) {
    g.state.markets.stock[cell] = 100 * sim::ids::kUnit;
    g.state.markets.usual[cell] = 10;
  }
  g.derived = sim::derived::Derived::rebuild(g.world, g.state);
}

// The convoy led by the son, at `at`, with these units, in a road hour.
void ready(Game& g, Mkt at, sim::orders::Units units) {
  lay_out_markets(g);
  g.convoy().leader = kSon;
  g.convoy().at = at;
  g.convoy().units = units;
  g.state.hour = 5;
}
constexpr sim::orders::Units kCarts{0, 2, 0, 0};
constexpr sim::orders::Units kShips{0, 0, 3, 0};

void load(Game& g, double units) {
  g.convoy().cargo[0] = static_cast<sim::ids::Qty>(units * 1e6);
}

sim::orders::Outcome answer(const sim::Result<sim::orders::Outcome>& r) {
  EXPECT_TRUE(r.has_value()) << (r ? "" : r.error().message);
  return r ? *r : sim::orders::Outcome::refused("error");
}
std::uint8_t mark_of(const sim::orders::Outcome& o) {
  const auto* d = std::get_if<sim::orders::Done>(&o);
  return d ? d->mark : 255;
}

// The sample world with a private crossing from the frontier province to the polity beyond.
const sim::world::World& crossing_world() {
  static const sim::world::World w = [] {
    sim::world::World x = sample_world();
    x.crossings.push_back({mkt("xia"), mkt("yanzhou"), 0.1, 0.2, "xia"});
    return x;
  }();
  return w;
}

TEST(HouseMoves, RefusalsChangeNothing) {
  const auto& world = sample_world();
  const Mkt seat = mkt("bianjing");
  const Mkt port = mkt("mingzhou");
  const Mkt abroad = mkt("champa");
  const Mkt border = mkt("yanzhou");
  const Mkt beyond = mkt("xia");
  struct Case {
    const char* name;
    std::function<void(Game&)> setup;
    sim::orders::Order order;
    std::string expected;
    bool from_waiting = false;
    const sim::world::World* in = nullptr;  // the sample world when none
  };
  auto carts_at = [](Mkt at) { return [at](Game& g) { ready(g, at, kCarts); }; };
  auto ships_at = [](Mkt at, std::int32_t day) {
    return [at, day](Game& g) {
      ready(g, at, kShips);
      g.state.day = day;
    };
  };
  auto official = [](sim::orders::Order o) {
    o.official_goods = true;
    return o;
  };
  const std::vector<Case> cases{
      {"no such convoy", carts_at(kThere), order_of(k::Move{99, seat}), "no such convoy"},
      {"no leader", [](Game& g) { g.convoy().units = kCarts; }, order_of(k::Move{kConvoy, seat}),
       "a convoy must be led by a kin member"},
      {"the leader on his way",
       [&](Game& g) {
         ready(g, kThere, kCarts);
         g.house().kin[0].travelling = sim::house::kin::Travelling{kThere, 37};
       },
       order_of(k::Move{kConvoy, seat}), "its leader is on the road to it, arriving on day 3"},
      {"no such market", carts_at(kThere),
       order_of(k::Move{kConvoy, Mkt{static_cast<std::uint16_t>(world.all_markets)}}),
       "no such market"},
      {"already there, even at a crossing", carts_at(border),
       order_of(k::MoveHidden{kConvoy, border}), "already there"},
      {"on the road, retried", [](Game& g) {
         ready(g, kThere, kCarts);
         g.convoy().travel.emplace();
       },
       order_of(k::Move{kConvoy, seat}), "convoy still travelling", true},
      {"an official name on an empty convoy", carts_at(kThere),
       official(order_of(k::Move{kConvoy, seat})),
       "an official household's name can be used on a regular laden trip within Corvan"},
      {"an official name out of the realm",
       [&](Game& g) {
         ready(g, port, kShips);
         load(g, 1);
       },
       official(order_of(k::Move{kConvoy, abroad})),
       "an official household's name can be used on a regular laden trip within Corvan"},
      {"an official name without the law",
       [&](Game& g) {
         ready(g, kThere, kCarts);
         load(g, 1);
       },
       official(order_of(k::Move{kConvoy, seat})),
       "the law must be in force and the house must have a serving official"},
      {"own boats on a road", carts_at(kThere), order_of(k::MoveOwnBoats{kConvoy, seat}),
       "the convoy's own boats go only on a way that sets out where the state's boats carry "
       "merchants' goods"},
      {"ships inland", ships_at(kThere, 0), order_of(k::Move{kConvoy, seat}),
       "no path for its transport"},
      {"ships inland, out of road hours",
       [&](Game& g) {
         ready(g, kThere, kShips);
         g.state.hour = 10;
       },
       order_of(k::Move{kConvoy, seat}), "no path for its transport"},
      {"carts overloaded",
       [&](Game& g) {
         ready(g, kThere, kCarts);
         load(g, 10'000'000);
       },
       order_of(k::Move{kConvoy, seat}), "too heavy for the transport on part of the way"},
      {"no freight money", [&](Game& g) {
         ready(g, kThere, kCarts);
         load(g, 10);
       },
       order_of(k::Move{kConvoy, seat}), "cannot pay freight and transit tax"},
      {"no money for guards",
       [&](Game& g) {
         ready(g, kThere, kCarts);
         load(g, 10);
       },
       order_of(k::MovePrepared{kConvoy, seat, false, false, 3, false, false}),
       "cannot pay freight, transit tax and guards"},
      {"the border without a private crossing", carts_at(border),
       order_of(k::Move{kConvoy, beyond}),
       "licensed market access ends at the border. Only a private crossing can take this road",
       false, &crossing_world()},
      {"a private crossing nobody keeps open", carts_at(border),
       order_of(k::MoveHidden{kConvoy, beyond}),
       "this private crossing is unavailable under the current authorities", false,
       &crossing_world()},
      {"the interior market by another road", carts_at(seat), order_of(k::Move{kConvoy, beyond}),
       "use the named private crossing to reach or return from this interior market", false,
       &crossing_world()},
      {"hidden on the way out", ships_at(port, kSailingOut),
       order_of(k::MoveHidden{kConvoy, abroad}),
       "goods are hidden from the 市舶司 on the voyage home, not out"},
      {"a boat among ships",
       [&](Game& g) { ready(g, port, sim::orders::Units{1, 0, 10, 0}); },
       order_of(k::Move{kConvoy, abroad}),
       "only ships cross the open sea: boats, carts and pack animals stay ashore"},
      {"carts at sea", carts_at(port), order_of(k::Move{kConvoy, abroad}),
       "only ships cross the open sea: boats, carts and pack animals stay ashore"},
      {"the automation without a licence", ships_at(port, kSailingOut),
       order_of(k::Move{kConvoy, abroad}, sim::orders::By::Auto),
       "the house's automation needs a valid voyage licence"},
      {"no voyage from this port", ships_at(mkt("suzhou"), kSailingOut),
       order_of(k::Move{kConvoy, abroad}), "no voyage between these two"},
      {"ships overloaded",
       [&](Game& g) {
         ready(g, port, kShips);
         g.state.day = kSailingOut;
         load(g, 10'000'000);
       },
       order_of(k::Move{kConvoy, abroad}), "too heavy for the ships"},
  };
  for (const Case& c : cases) {
    Game g;
    c.setup(g);
    const auto before = g.bytes();
    const auto& in = c.in ? *c.in : world;
    auto r = ho::execute(in, g.state, g.derived, g.h, c.order, c.from_waiting, std::nullopt,
                         nullptr);
    ASSERT_TRUE(r && *r) << c.name;
    EXPECT_EQ(said(**r), c.expected) << c.name;
    EXPECT_EQ(g.bytes(), before) << c.name;
  }
}

// Given outside the road hours the order is tried without paying, queuing or moving
// anything, then kept; its retries wait for the opening and leave once it comes.
TEST(HouseMoves, OutsideTheRoadHoursTheMoveWaitsForTheOpening) {
  Game g(10'000'000);
  ready(g, kThere, kCarts);
  load(g, 10);
  g.state.hour = 10;
  const auto order = order_of(k::Move{kConvoy, kSeat});
  const auto before = g.bytes();
  EXPECT_EQ(said(g.run(order)), "done: waits for the convoy");
  ASSERT_EQ(g.convoy().pending, std::vector<sim::orders::Order>{order});
  g.convoy().pending.clear();
  EXPECT_EQ(g.bytes(), before) << "the trial run paid or moved something";
  g.convoy().pending.push_back(order);

  g.state.hour = 2;
  const auto waiting = g.bytes();
  const auto opening = answer(g.run(order, true));
  EXPECT_EQ(said(opening), "done: waits for the opening");
  EXPECT_EQ(mark_of(opening), 1);
  EXPECT_EQ(g.bytes(), waiting);

  g.state.hour = 3;
  const std::int64_t coin = ho::funds(g.state, g.h);
  EXPECT_EQ(said(g.run(order, true)), "done: ");
  ASSERT_TRUE(g.convoy().travel.has_value());
  EXPECT_EQ(g.convoy().travel->to, kSeat);
  EXPECT_LT(ho::funds(g.state, g.h), coin) << "the freight was not paid";
  ASSERT_TRUE(g.convoy().earned.has_value());
  EXPECT_EQ(g.convoy().earned->net, ho::funds(g.state, g.h) - coin);
}

// A convoy on the road keeps a move for its arrival; a hidden move at home departs.
TEST(HouseMoves, OnTheRoadOrHiddenAtHome) {
  Game g(10'000'000);
  ready(g, kThere, kCarts);
  g.convoy().travel.emplace();
  const auto order = order_of(k::Move{kConvoy, kSeat});
  EXPECT_EQ(said(g.run(order)), "done: waits for the convoy");
  EXPECT_EQ(g.convoy().pending.size(), 1U);

  Game h(10'000'000);
  ready(h, kThere, kCarts);
  load(h, 10);
  EXPECT_EQ(said(h.run(order_of(k::MoveHidden{kConvoy, kSeat}))), "done: ");
  EXPECT_TRUE(h.convoy().travel.has_value());
}

// Guards the house cannot pay for stay behind; the convoy leaves all the same.
TEST(HouseMoves, UnaffordableGuardsStayBehind) {
  static const sim::world::World paid_world = [] {
    sim::world::World w = sample_world();
    w.opening_wages.assign(w.province_count, 100.0);
    return w;
  }();
  Game g;
  ready(g, kThere, kCarts);
  load(g, 10);
  const auto& c = g.convoy();
  const sim::movement::QuoteRequest request{
      c.at, kSeat, sim::movement::loads(c.lines()), {}, sim::house::convoy_mask(c),
      ho::transport_units(c), false, false};
  const auto quote = sim::movement::quote_departure(paid_world, g.state, g.derived,
                                                    g.house().holder,
                                                    ho::freight_factor(paid_world, c), request);
  ASSERT_TRUE(quote.has_value());
  std::int64_t freight = 0;
  for (const auto& p : quote->payments) freight += p.amount;
  ASSERT_GT(freight, 0);
  g.state.holders.coin[g.house().holder.v] = freight;
  const auto gone = answer(ho::depart_prepared(paid_world, g.state, g.derived, g.h, 0, kSeat,
                                               sim::house::convoy_mask(c), ho::transport_units(c),
                                               ho::WayAsk{}, 0, false, 5, false));
  EXPECT_EQ(said(gone), "done: ");
  EXPECT_TRUE(g.convoy().travel.has_value());
  EXPECT_EQ(ho::funds(g.state, g.h), 0);
}

// Out of season a voyage is kept every time it is given and sails once the window opens;
// without a licence that counts it clears the licence and says so.
TEST(HouseMoves, VoyagesWaitForTheMonsoon) {
  Game g;
  const Mkt port = mkt("mingzhou");
  const Mkt abroad = mkt("champa");
  ready(g, port, kShips);
  g.state.day = 360 + 100;
  g.convoy().licence = sim::house::Licence{port, abroad, 0, 360};
  const auto order = order_of(k::Move{kConvoy, abroad});
  for (int i = 0; i < 2; ++i) {
    const auto o = answer(g.run(order));
    EXPECT_EQ(said(o), "done: waits for the monsoon");
    EXPECT_EQ(mark_of(o), 1);
  }
  EXPECT_EQ(g.convoy().pending.size(), 2U);

  g.state.day = kSailingOut;
  EXPECT_EQ(said(g.run(order, true)), "done: sails without a licence (公憑) from the 市舶司");
  EXPECT_TRUE(g.convoy().travel.has_value());
  EXPECT_FALSE(g.convoy().licence.has_value());
  EXPECT_EQ(g.convoy().pending.size(), 2U) << "a plain move clears no waits";
}

// A licence for this port and place, still valid, lets the convoy sail quietly; a hidden
// voyage home says what it hides from.
TEST(HouseMoves, LicensedAndHiddenVoyages) {
  const Mkt port = mkt("mingzhou");
  const Mkt abroad = mkt("champa");
  Game g;
  ready(g, port, kShips);
  g.state.day = kSailingOut;
  g.convoy().licence = sim::house::Licence{port, abroad, 0, kSailingOut};
  EXPECT_EQ(said(g.run(order_of(k::Move{kConvoy, abroad}, sim::orders::By::Auto))), "done: ");
  EXPECT_TRUE(g.convoy().licence.has_value());

  Game h;
  ready(h, abroad, kShips);
  h.state.day = kSailingHome;
  EXPECT_EQ(said(h.run(order_of(k::MoveHidden{kConvoy, mkt("hangzhou")}))),
            "done: sails home with its cargo hidden from the 市舶司");
  EXPECT_TRUE(h.convoy().travel.has_value());
}

// A storm at the port holds a convoy that would put to sea: the same order is kept once,
// the day's wait recorded once. The automation's orders wait even when told to sail in
// the storm; the player's sail, and clear the convoy's other waits for that place.
TEST(HouseMoves, StormsHoldConvoysInPort) {
  const Mkt abroad = mkt("champa");
  const Mkt home = mkt("hangzhou");
  auto stormy = [&](Game& g) {
    ready(g, abroad, kShips);
    g.state.day = kSailingHome;
    g.state.sea.storms.push_back(sim::sea::Storm{kSailingHome - 5, 120, 0.1, {}});
  };
  const std::string held = "done: storm at this port through day 119; waits until day 120";
  {
    Game g;
    stormy(g);
    const auto order = order_of(k::Move{kConvoy, home});
    for (int i = 0; i < 2; ++i) {
      const auto o = answer(g.run(order));
      EXPECT_EQ(said(o), held);
      EXPECT_EQ(mark_of(o), 1);
    }
    EXPECT_EQ(g.convoy().pending.size(), 1U);
    ASSERT_EQ(g.state.sea.storm_waits.size(), 1U);
    EXPECT_EQ(g.state.sea.storm_waits[0].until, 120);
    EXPECT_EQ(g.state.sea.storm_waits[0].port, abroad);
  }
  const auto into_storm = k::MovePrepared{kConvoy, home, false, false, 0, false, true};
  {
    Game g;
    stormy(g);
    EXPECT_EQ(said(g.run(order_of(into_storm, sim::orders::By::Auto))), held);
    EXPECT_FALSE(g.convoy().travel.has_value());
  }
  Game g;
  stormy(g);
  const auto other_place = order_of(k::Move{kConvoy, mkt("mingzhou")});
  g.convoy().pending = {order_of(k::Move{kConvoy, home}), other_place,
                        order_of(k::MoveHidden{kConvoy, home})};
  g.state.sea.storm_waits.push_back(
      {{0, g.h.v, kConvoy}, g.state.day, 120, abroad, 0});
  g.state.sea.storm_waits.push_back({{0, g.h.v, kConvoy}, g.state.day - 1, 120, abroad, 0});
  EXPECT_EQ(said(g.run(order_of(into_storm))), "done: ");
  EXPECT_TRUE(g.convoy().travel.has_value());
  EXPECT_EQ(g.convoy().pending, std::vector<sim::orders::Order>{other_place});
  ASSERT_EQ(g.state.sea.storm_waits.size(), 1U);
  EXPECT_EQ(g.state.sea.storm_waits[0].day, g.state.day - 1);
}

// Without the era's gloss of the licence the message leaves it out.
TEST(HouseMoves, AnUnlicensedVoyageWithoutTheGloss) {
  static const sim::world::World plain = [] {
    sim::world::World w = sample_world();
    w.locale.zh.erase("term.gongping");
    return w;
  }();
  Game g;
  ready(g, mkt("mingzhou"), kShips);
  g.state.day = kSailingOut;
  EXPECT_EQ(said(ho::move_order(plain, g.state, g.derived, g.h,
                                order_of(k::Move{kConvoy, mkt("champa")}), kConvoy,
                                mkt("champa"), {}, false, false)),
            "done: sails without a licence from the 市舶司");
}

TEST(HouseMoves, TheMaritimeOfficeIsNamedByTheEra) {
  sim::world::World w = sample_world();
  w.locale.zh.erase("term.shibosi");
  w.locale.en.erase("term.shibosi");
  EXPECT_EQ(ho::shibo_term(w), "maritime trade office");
  w.locale.en["term.shibosi"] = "Bureau of Shipping";
  EXPECT_EQ(ho::shibo_term(w), "Bureau of Shipping");
  w.locale.zh["term.shibosi"] = "市舶司";
  EXPECT_EQ(ho::shibo_term(w), "市舶司");
}

}  // namespace t_house_moves
