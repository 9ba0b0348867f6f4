// A house's convoys: forming one, buying and selling its transport, its standing route and
// its sea licence; what each order refuses (changing nothing) and what it pays and records.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "../exec_fixture.hpp"
#include "ledger.hpp"
#include "sea/voyage_rules.hpp"
#include "sea/voyage_timing.hpp"

namespace t_convoy_kinds {

using namespace sim::testing::house_exec;
using sim::ids::Mkt;
using sim::orders::Unit;
using sim::orders::Units;
namespace k = sim::orders::kind;
namespace as = sim::orders::assignment;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

Mkt place(std::string_view id) { return sim::testing::sample_world().market_index.at(std::string(id)); }
const Mkt kPort = place("mingzhou");
const Mkt kLatePort = place("hangzhou");  // opens some years into the era
const Mkt kAbroad = place("champa");

std::int64_t& coin(Game& g) { return g.state.holders.coin[g.house().holder.v]; }
// The coin of the townsfolk at a market of the realm.
std::int64_t& town_coin(Game& g, Mkt m) {
  const auto& l = g.world.holder_layout;
  return g.state.holders.coin[l.class_base + std::size_t{l.classes} * m.i() + g.world.roles.town];
}
const sim::settings::engine::Transport& transport(const Game& g) {
  return g.world.settings.settings.transport;
}
sim::house::kin::Kin& son(Game& g) { return g.house().kin[0]; }
std::string needs(const Game& g, std::int64_t amount) {
  return fmt::format("needs {} {}", amount, g.derived.money_cfg.unit);
}
// `units` of the good, by weight in jin.
void carry(Game& g, std::string_view good, double jin) {
  const auto gd = g.world.good_index.at(std::string(good));
  g.convoy().cargo[gd.i()] =
      static_cast<sim::ids::Qty>(jin / g.world.goods[gd.i()].weight_jin * 1e6);
}
void on_the_road(Game& g) { g.convoy().travel = sim::movement::Trip{}; }

// Every refusal answers its reason and leaves the save and the ledger as they were.
struct Refusal {
  const char* name;
  std::function<void(Game&)> setup;
  sim::orders::Order order;
  std::string expected;
  std::int64_t coin = 10'000'000;
  bool pending = false;
};
void expect_refusals(const std::vector<Refusal>& cases) {
  for (const Refusal& c : cases) {
    Game g(c.coin);
    g.derived.accounts.emplace();
    if (c.setup) c.setup(g);
    const auto before = g.bytes();
    EXPECT_EQ(said(g.run(c.order, c.pending)), c.expected) << c.name;
    EXPECT_EQ(g.bytes(), before) << c.name;
    EXPECT_EQ(g.derived.accounts->by_kind, sim::ledger::Accounts{}.by_kind) << c.name;
  }
}

TEST(ConvoyKinds, NewConvoyRefusals) {
  const Game probe;
  const auto at = [](Mkt m, std::optional<Units> u = std::nullopt) {
    return order_of(k::NewConvoy{m, kSon, u});
  };
  const Mkt beyond{static_cast<std::uint16_t>(probe.world.all_markets)};
  const Mkt elsewhere = place("ezhou");
  expect_refusals({
      {"a leader the house does not have", nullptr, order_of(k::NewConvoy{kThere, 12345, {}}),
       "no such kin"},
      {"a son who leads a convoy", [](Game& g) { son(g).assignment = as::Convoy{kConvoy}; },
       at(kThere), "the kin is busy"},
      {"a son of fifteen", [](Game& g) { son(g).age = 15; }, at(kThere),
       "a convoy is led by a man of 16 or more"},
      {"a daughter", [](Game& g) { son(g).sex = 1; }, at(kThere),
       "a convoy is led by a man of 16 or more"},
      {"a son dismissed after an audit", [](Game& g) { son(g).barred = true; }, at(kThere),
       "a convoy is led by a man of 16 or more"},
      {"past the last county market", nullptr, at(beyond), "the house has no presence there"},
      {"where the house is not", nullptr, at(elsewhere), "the house has no presence there"},
      {"where its convoy only passes",
       [&](Game& g) {
         g.convoy().at = elsewhere;
         on_the_road(g);
       },
       at(elsewhere), "the house has no presence there"},
      {"abroad, where its convoy stands", [](Game& g) { g.convoy().at = kAbroad; }, at(kAbroad),
       "no convoy is formed abroad"},
      {"a ship inland", nullptr, at(kThere, Units{0, 0, 1, 0}),
       "sea-going ships are bought at a port"},
      {"two boats with the price of one and a half", nullptr, at(kThere, Units{2.9, 0, 0, 0}),
       needs(probe, 120'000), 90'000},
      {"boats past counting", nullptr, at(kThere, Units{kInf, 0, 0, 0}),
       needs(probe, std::numeric_limits<std::int64_t>::max())},
  });
}

// Counts are taken down to whole units, paid to the townsfolk at the price of each kind,
// and the leader takes the new convoy as his post.
TEST(ConvoyKinds, ANewConvoyBuysWholeUnitsAndTakesItsLeader) {
  const Game probe;
  const auto& t = transport(probe);
  struct Case {
    const char* name;
    Mkt market;
    std::optional<Units> asked;
    Units bought;
    double cost;
  };
  const std::vector<Case> cases{
      {"1.7 boats and less than no pack animals", kThere, Units{1.7, 0.4, 0, -3},
       Units{1, 0, 0, 0}, t.boat.price},
      {"no units at all", kThere, std::nullopt, Units{}, 0},
      {"carts that are not numbers", kThere, Units{0, kNaN, 0, 2}, Units{0, 0, 0, 2},
       2 * t.pack.price},
      {"a ship and two carts at a port", kPort, Units{0, 2, 1, 0}, Units{0, 2, 1, 0},
       t.ship.price + 2 * t.cart.price},
  };
  for (const Case& c : cases) {
    const auto cost = static_cast<std::int64_t>(c.cost);
    Game g(cost);
    // Seated there, so that no remittance is asked beside the price.
    g.house().seat = c.market;
    const std::int64_t town = town_coin(g, c.market);
    const std::uint32_t id = g.state.next_id;
    ASSERT_EQ(said(g.run(order_of(k::NewConvoy{c.market, kSon, c.asked}))),
              fmt::format("done: tester-c{}", id))
        << c.name;
    EXPECT_EQ(coin(g), 0) << c.name;
    EXPECT_EQ(town_coin(g, c.market) - town, cost) << c.name;
    ASSERT_EQ(g.house().convoys.size(), 2u) << c.name;
    const sim::house::Convoy& made = g.house().convoys[1];
    EXPECT_EQ(made.id, id) << c.name;
    EXPECT_EQ(made.at, c.market) << c.name;
    EXPECT_FALSE(made.travel) << c.name;
    EXPECT_EQ(made.units, c.bought) << c.name;
    EXPECT_EQ(made.leader, kSon) << c.name;
    EXPECT_EQ(son(g).assignment, sim::orders::Assignment{as::Convoy{id}}) << c.name;
  }
}

TEST(ConvoyKinds, BuyTransportRefusals) {
  const Game probe;
  const auto buy = [](Unit u, double n) { return order_of(k::BuyTransport{kConvoy, u, n}); };
  expect_refusals({
      {"another convoy", nullptr, order_of(k::BuyTransport{kConvoy + 1, Unit::Cart, 1}),
       "no such convoy"},
      {"two and a half carts", nullptr, buy(Unit::Cart, 2.5), "a whole number of units"},
      {"no carts", nullptr, buy(Unit::Cart, 0), "a whole number of units"},
      {"less than no carts", nullptr, buy(Unit::Cart, -1), "a whole number of units"},
      {"carts that are not a number", nullptr, buy(Unit::Cart, kNaN), "a whole number of units"},
      {"carts past counting", nullptr, buy(Unit::Cart, kInf), "a whole number of units"},
      {"on the road again, from its waiting list", on_the_road, buy(Unit::Cart, 1),
       "convoy still travelling", 10'000'000, true},
      {"abroad", [](Game& g) { g.convoy().at = kAbroad; }, buy(Unit::Cart, 1),
       "no transport is bought abroad"},
      {"a ship inland", nullptr, buy(Unit::Ship, 1), "sea-going ships are bought at a port"},
      {"without the money", nullptr, buy(Unit::Cart, 3),
       needs(probe, static_cast<std::int64_t>(3 * transport(probe).cart.price)),
       static_cast<std::int64_t>(3 * transport(probe).cart.price) - 1},
  });
}

// A convoy on the road keeps the order until it stands again; then it pays the town and
// its count grows.
TEST(ConvoyKinds, BoughtTransportWaitsForTheConvoyAndJoinsItsCount) {
  Game g(1'000'000);
  g.convoy().units = Units{0, 1, 0, 0};
  on_the_road(g);
  const auto order = order_of(k::BuyTransport{kConvoy, Unit::Cart, 2});
  ASSERT_EQ(said(g.run(order)), "done: waits for the convoy");
  ASSERT_EQ(g.convoy().pending.size(), 1u);
  EXPECT_EQ(g.convoy().pending[0], order);
  EXPECT_EQ(coin(g), 1'000'000);

  g.convoy().travel.reset();
  const std::int64_t town = town_coin(g, kThere);
  const auto cost = static_cast<std::int64_t>(2 * transport(g).cart.price);
  ASSERT_EQ(said(g.run(order, true)), "done: ");
  EXPECT_EQ(g.convoy().units, (Units{0, 3, 0, 0}));
  EXPECT_EQ(coin(g), 1'000'000 - cost);
  EXPECT_EQ(town_coin(g, kThere) - town, cost);

  g.convoy().at = kPort;
  ASSERT_EQ(said(g.run(order_of(k::BuyTransport{kConvoy, Unit::Ship, 1}))), "done: ");
  EXPECT_EQ(g.convoy().units, (Units{0, 3, 1, 0}));
}

// The town buys back at its own price; what the convoy keeps must still carry its cargo.
TEST(ConvoyKinds, SellTransportRefusals) {
  const auto sell = [](Unit u, double n) { return order_of(k::SellTransport{kConvoy, u, n}); };
  // Two carts with more than one cart can take.
  const auto laden = [](Game& g) {
    g.convoy().units = Units{0, 2, 0, 0};
    carry(g, "millet", transport(g).cart.capacity_jin + 900);
    town_coin(g, kThere) = 10'000'000;
  };
  expect_refusals({
      {"another convoy", laden, order_of(k::SellTransport{kConvoy + 1, Unit::Cart, 1}),
       "no such convoy"},
      {"half a cart", laden, sell(Unit::Cart, 0.5), "a whole number of units"},
      {"no carts", laden, sell(Unit::Cart, 0), "a whole number of units"},
      {"carts past counting", laden, sell(Unit::Cart, kInf), "a whole number of units"},
      {"carts that are not a number", laden, sell(Unit::Cart, kNaN), "a whole number of units"},
      {"more carts than it has", laden, sell(Unit::Cart, 3),
       "the convoy holds fewer units of that kind"},
      {"on the road",
       [&](Game& g) {
         laden(g);
         on_the_road(g);
       },
       sell(Unit::Cart, 1), "convoy must be in town to sell transport"},
      {"a cart its cargo needs", laden, sell(Unit::Cart, 1), "cargo does not fit the transport kept"},
      {"a cart its cargo needs, beside a pack animal",
       [&](Game& g) {
         laden(g);
         g.convoy().units.pack = 1;
       },
       sell(Unit::Cart, 1), "cargo does not fit the transport kept"},
      {"to a town without coin",
       [&](Game& g) {
         laden(g);
         town_coin(g, kThere) = 0;
       },
       sell(Unit::Cart, 1), "townsfolk cannot afford a unit of transport"},
  });
}

TEST(ConvoyKinds, SoldTransportIsPaidByTheTownAndLeavesTheConvoy) {
  const Game probe;
  const auto price = static_cast<std::int64_t>(std::round(0.86 * transport(probe).cart.price));
  struct Case {
    const char* name;
    double cargo_jin;
    double asked;
    std::int64_t town;  // the townsfolk's coin
    double sold;
  };
  const double cart = transport(probe).cart.capacity_jin;
  const std::vector<Case> cases{
      {"one of two carts, its cargo fitting the other", cart - 90, 1, 10'000'000, 1},
      {"every cart, whatever the cargo: it goes on foot", 2 * cart, 2, 10'000'000, 2},
      {"what the town can pay for", 0, 2, price + 5, 1},
  };
  for (const Case& c : cases) {
    Game g(0);
    g.convoy().units = Units{0, 2, 0, 0};
    carry(g, "millet", c.cargo_jin);
    town_coin(g, kThere) = c.town;
    ASSERT_EQ(said(g.run(order_of(k::SellTransport{kConvoy, Unit::Cart, c.asked}))),
              fmt::format("done: sold {} transport units", c.sold))
        << c.name;
    const auto paid = static_cast<std::int64_t>(c.sold) * price;
    EXPECT_EQ(coin(g), paid) << c.name;
    EXPECT_EQ(town_coin(g, kThere), c.town - paid) << c.name;
    EXPECT_EQ(g.convoy().units, (Units{0, 2 - c.sold, 0, 0})) << c.name;
  }
}

sim::orders::StandingRoute route(std::vector<Mkt> stops, bool looped = false) {
  sim::orders::StandingRoute r;
  for (Mkt m : stops) r.stops.push_back({m, {{sim::ids::Good{0}, 1, 10}}, {}});
  r.looped = looped;
  return r;
}

TEST(ConvoyKinds, SetStandingRefusals) {
  const auto set = [](sim::orders::StandingRoute r) {
    return order_of(k::SetStanding{kConvoy, std::move(r)});
  };
  const auto ships = [](Game& g) { g.convoy().units = Units{0, 0, 2, 0}; };
  expect_refusals({
      {"another convoy", nullptr, order_of(k::SetStanding{kConvoy + 1, std::nullopt}),
       "no such convoy"},
      {"one stop", nullptr, set(route({kThere})), "a route needs two stops"},
      {"no stops", nullptr, set(route({})), "a route needs two stops"},
      {"a stop abroad", nullptr, set(route({kPort, kAbroad})),
       "voyages abroad are not standing-route stops"},
      {"a stop past the last market", nullptr,
       set(route({kThere, Mkt{static_cast<std::uint16_t>(sim::testing::sample_world().all_markets)}})),
       "voyages abroad are not standing-route stops"},
      {"ships between inland markets", ships, set(route({kThere, kSeat})),
       "a stop is out of reach for the convoy's transport"},
  });
}

TEST(ConvoyKinds, AStandingRouteReplacesTheLastOneAndIsClearedByNone) {
  Game g;
  g.convoy().units = Units{0, 0, 2, 0};
  g.convoy().standing = sim::house::Standing{route({kPort, kThere}), 1, 4};
  // Stops at one market need no road between them, whatever the transport.
  const auto same = route({kThere, kThere}, true);
  ASSERT_EQ(said(g.run(order_of(k::SetStanding{kConvoy, same}))), "done: ");
  EXPECT_EQ(g.convoy().standing, (sim::house::Standing{same, 0, 0}));

  g.convoy().units = Units{0, 2, 0, 0};
  const auto roads = route({kSeat, kThere, kSeat});
  ASSERT_EQ(said(g.run(order_of(k::SetStanding{kConvoy, roads}))), "done: ");
  EXPECT_EQ(g.convoy().standing, (sim::house::Standing{roads, 0, 0}));

  ASSERT_EQ(said(g.run(order_of(k::SetStanding{kConvoy, std::nullopt}))), "done: ");
  EXPECT_FALSE(g.convoy().standing);
}

// A convoy of ships at the licensing port, on that day, of a house seated there (so that
// no remittance is asked beside the fee).
void at_port(Game& g, std::int32_t day, Mkt port = kPort) {
  g.house().seat = port;
  g.convoy().at = port;
  g.convoy().units = Units{0, 0, 3, 0};
  g.state.day = day;
}

TEST(ConvoyKinds, LicenceRefusals) {
  const Game probe;
  const auto fee = static_cast<std::int64_t>(probe.world.sea->licence.fee);
  const auto apply = [](std::optional<Mkt> node = std::nullopt) {
    return order_of(k::Licence{kConvoy, node});
  };
  const auto ready = [](Game& g) { at_port(g, 100); };
  expect_refusals({
      {"another convoy", ready, order_of(k::Licence{kConvoy + 1, std::nullopt}),
       "no such convoy"},
      {"inland", [](Game& g) { g.convoy().units = Units{0, 0, 3, 0}; }, apply(),
       "a licence is issued by the 市舶司 where the convoy stands"},
      {"at a port that licenses no voyages", [](Game& g) { at_port(g, 100, place("suzhou")); },
       apply(), "a licence is issued by the 市舶司 where the convoy stands"},
      {"on the road from the port",
       [&](Game& g) {
         ready(g);
         on_the_road(g);
       },
       apply(), "a licence is issued by the 市舶司 where the convoy stands"},
      {"before the port opens", [](Game& g) { at_port(g, 100, kLatePort); }, apply(),
       "the 市舶司 here is not yet open"},
      // Once a game has ended in free play, dated rules read the first day.
      {"after the end of a game in free play",
       [](Game& g) {
         at_port(g, 10 * 360, kLatePort);
         g.state.ending.free_play = 1;
       },
       apply(), "the 市舶司 here is not yet open"},
      {"to a place the port sends nobody", ready, apply(place("xia")),
       "this 市舶司 sends no voyages there"},
      {"to another port", ready, apply(kLatePort), "this 市舶司 sends no voyages there"},
      {"a boat beside its ships",
       [&](Game& g) {
         ready(g);
         g.convoy().units.boat = 1;
       },
       apply(), "a voyage is made by ships alone"},
      {"carts", [&](Game& g) {
         ready(g);
         g.convoy().units = Units{0, 2, 0, 0};
       },
       apply(), "a voyage is made by ships alone"},
      {"a licence that runs out today",
       [&](Game& g) {
         ready(g);
         g.convoy().licence = sim::house::Licence{kPort, kAbroad, 0, 100};
       },
       apply(), "the convoy holds a licence already"},
      {"without the fee", ready, apply(), needs(probe, fee), fee - 1},
  });
}

// The fee goes to the offices, the licence is kept on the convoy, and the house is told
// when the ship may sail and when it should be back.
TEST(ConvoyKinds, ALicenceIsRecordedWithItsVoyagesTimes) {
  const Game probe;
  const auto& w = probe.world;
  const auto fee = static_cast<std::int64_t>(w.sea->licence.fee);
  const auto windows = sim::sea::windows_of(w, kPort, kAbroad);
  const auto edge = sim::sea::voyage_edge(w, kPort, kAbroad);
  ASSERT_TRUE(windows && edge);
  ASSERT_EQ(windows->out, (std::array<double, 2>{305, 365}));
  const double sail = w.routes[edge->i()].days;
  struct Case {
    std::int32_t day;
    std::int32_t outbound;
  };
  // The way-out window holds from day 305 to day 365 of every 360-day year, both ends in.
  for (const Case& c : std::vector<Case>{{100, 305}, {305, 305}, {360 + 6, 360 + 305},
                                         {2 * 360 + 320, 2 * 360 + 320}}) {
    Game g(fee);
    at_port(g, c.day);
    const double arrival = c.outbound + sail;
    const double wait = sim::sea::days_until(sim::world::Window{windows->home, windows->home_second},
                                             std::fmod(arrival, 360), 360);
    const auto back = static_cast<std::int32_t>(std::ceil(wait + arrival + sail));
    const std::int32_t expires = c.day + sim::sea::licence_days(w, kPort, kAbroad);
    const std::string text = fmt::format(
        "licence to 占城; expires day {}; next outbound day {}; estimated return day {}; waiting "
        "counts toward the term; late return costs 5 standing",
        expires, c.outbound, back);
    ASSERT_EQ(said(g.run(order_of(k::Licence{kConvoy, std::nullopt}))), "done: " + text)
        << c.day;
    EXPECT_EQ(coin(g), 0) << c.day;
    EXPECT_EQ(g.convoy().licence, (sim::house::Licence{kPort, kAbroad, c.day, expires})) << c.day;
    ASSERT_FALSE(g.house().messages.empty());
    EXPECT_EQ(g.house().messages.back().text, text) << c.day;
  }
}

TEST(ConvoyKinds, ALicenceIsGrantedTheDayAfterTheLastOneRunsOut) {
  Game g(10'000'000);
  at_port(g, 500);
  g.convoy().licence = sim::house::Licence{kPort, kAbroad, 100, 500};
  const auto order = order_of(k::Licence{kConvoy, kAbroad});
  EXPECT_EQ(said(g.run(order)), "the convoy holds a licence already");
  g.state.day = 501;
  EXPECT_TRUE(said(g.run(order)).starts_with("done: licence to 占城; expires day "));
  ASSERT_TRUE(g.convoy().licence);
  EXPECT_EQ(g.convoy().licence->issued, 501);
}

// A voyage that the era lists but gives no windows or no sea route fails before the fee is
// taken: nothing is paid, recorded or told.
TEST(ConvoyKinds, ALicenceForAVoyageWithoutItsSeaDataCostsNothing) {
  const sim::world::World& sample = sim::testing::sample_world();
  const auto edge = sim::sea::voyage_edge(sample, kPort, kAbroad);
  ASSERT_TRUE(edge);
  sim::world::World no_windows = sample;
  no_windows.sea->windows.erase(*edge);
  sim::world::World no_voyage = sample;
  no_voyage.sea->ports[0].outbound.push_back(kLatePort);
  ASSERT_EQ(no_voyage.sea->ports[0].market, kPort);
  struct Case {
    const char* name;
    const sim::world::World& world;
    Mkt node;
  };
  for (const Case& c : {Case{"no windows", no_windows, kAbroad},
                        Case{"no voyage", no_voyage, kLatePort}}) {
    Game g(10'000'000);
    at_port(g, 100);
    const auto before = g.bytes();
    const auto r = sim::house::orders::execute(c.world, g.state, g.derived, g.h,
                                               order_of(k::Licence{kConvoy, c.node}), false,
                                               std::nullopt, nullptr);
    ASSERT_FALSE(r) << c.name;
    EXPECT_EQ(r.error().message, "a licensed voyage without its windows") << c.name;
    EXPECT_EQ(g.bytes(), before) << c.name;
  }
}

}  // namespace t_convoy_kinds
