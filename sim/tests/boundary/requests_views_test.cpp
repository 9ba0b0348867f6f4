// The read-only requests: the probe, the ledger, the realm's houses and the steward's
// advice, their key orders, and that asking them leaves the game as it was.
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <string>
#include <vector>

#include "automation/reckoning_rec.hpp"
#include "boundary/game.hpp"
#include "boundary/requests/views.hpp"
#include "day/carry.hpp"
#include "house_rec.hpp"
#include "ledger.hpp"
#include "orders/kind_rec.hpp"
#include "played_game.hpp"
#include "save.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::boundary {
namespace t_requests_views {

boost::json::value ask(Game& g, std::string_view name, std::string_view args = "{}") {
  auto r = g.call(name, boost::json::parse(args));
  EXPECT_TRUE(r) << name << ": " << r.error().message;
  return r ? *r : boost::json::value(nullptr);
}

std::vector<std::string> keys(const boost::json::value& v) {
  std::vector<std::string> out;
  if (const auto* o = v.if_object())
    for (const auto& kv : *o) out.emplace_back(kv.key());
  return out;
}

std::vector<std::uint8_t> saved(const Game& g) {
  auto bytes = save::saved(g.sim.state, day::carry::take(g.sim.state, g.sim.derived));
  EXPECT_TRUE(bytes) << bytes.error().message;
  return bytes ? *bytes : std::vector<std::uint8_t>{};
}

void no_player(Game& g) {
  for (auto& h : g.sim.state.houses.list) h.is_player = false;
}

TEST(RequestsViews, LargestLedgerGapKeepsTheEarlierOfEqualMagnitudes) {
  using requests::largest_gap;
  constexpr std::int64_t kLow = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t kHigh = std::numeric_limits<std::int64_t>::max();
  struct Case {
    std::vector<std::int64_t> gaps;
    std::int64_t want;
  };
  const Case cases[] = {
      {{}, 0},           {{0, 0}, 0},         {{5, -5}, 5},     {{-5, 5}, -5},
      {{3, -7, 7}, -7},  {{-2, 1, -3}, -3},   {{kHigh, kLow}, kLow}, {{kLow, kHigh}, kLow},
  };
  for (const Case& c : cases) EXPECT_EQ(largest_gap(c.gaps), c.want) << ::testing::PrintToString(c.gaps);
}

TEST(RequestsViews, ProbeAnswersTheGameInItsKeyOrder) {
  Game g = played::stocked_game();
  const auto& h = g.sim.state.houses.list.at(0);
  // A queued command of the player's house and a gap of 5 wen in the books.
  orders::Command queued;
  queued.id = 1;
  queued.house = ids::HouseIx{0};
  queued.order.kind = orders::kind::Deposit{250};
  g.sim.state.commands.push_back(queued);
  g.sim.state.holders.coin.at(h.holder.i()) += 5;
  const std::int64_t cash = g.sim.state.holders.coin.at(h.holder.i());
  const std::vector<std::int64_t> gaps = ledger::gaps(g.sim.state);

  const Game before = g;
  const auto p = ask(g, "probe");
  EXPECT_TRUE(g.sim.state == before.sim.state);
  EXPECT_EQ(keys(p), (std::vector<std::string>{"day", "pending", "firedForPlayer", "playerLog",
                                               "queued", "queuedOrders", "eventLog", "ledgerGap",
                                               "playerCash"}));
  EXPECT_EQ(p.at("day"), g.sim.state.day);
  EXPECT_EQ(p.at("ledgerGap"), requests::largest_gap(gaps));
  EXPECT_EQ(p.at("ledgerGap"), 5) << "the sample's books balance but for the 5 wen added";
  EXPECT_EQ(p.at("playerCash"), cash);
  EXPECT_EQ(boost::json::serialize(p.at("queued")), R"(["deposit"])");
  const auto& q = p.at("queuedOrders").as_array().at(0);
  EXPECT_EQ(keys(q), (std::vector<std::string>{"house", "order"}));
  EXPECT_EQ(q.at("house"), boost::json::value(h.id));
  EXPECT_EQ(q.at("order").at("type"), "deposit");

  // A gap the other way is answered with its sign.
  g.sim.state.holders.coin.at(h.holder.i()) -= 12;
  EXPECT_EQ(ask(g, "probe").at("ledgerGap"), -7);

  no_player(g);
  const auto none = ask(g, "probe");
  EXPECT_EQ(none.at("firedForPlayer"), 0);
  EXPECT_EQ(none.at("playerLog"), boost::json::array{});
  EXPECT_TRUE(none.at("playerCash").is_null());
  EXPECT_EQ(none.at("queued").as_array().size(), 1u) << "queued commands are listed still";
}

TEST(RequestsViews, CourtHistoryShowsTheLast24Records) {
  const auto records = [](std::size_t n) {
    std::vector<fiscal::CourtMonth> out;
    for (std::size_t i = 1; i <= n; ++i)
      out.push_back({static_cast<std::int32_t>(i), 1.0 + static_cast<double>(i), 10 * static_cast<std::int64_t>(i)});
    return out;
  };
  const auto months = [](const boost::json::value& v) {
    std::vector<std::int64_t> out;
    for (const auto& r : v.as_array()) out.push_back(r.at("month").as_int64());
    return out;
  };
  const auto thirty = requests::court_history(records(30));
  std::vector<std::int64_t> want;
  for (std::int64_t m = 7; m <= 30; ++m) want.push_back(m);
  EXPECT_EQ(months(thirty), want);
  EXPECT_EQ(months(requests::court_history(records(3))), (std::vector<std::int64_t>{1, 2, 3}));
  EXPECT_EQ(months(requests::court_history(records(24))).front(), 1);
  EXPECT_EQ(months(requests::court_history(records(25))).front(), 2);

  std::vector<fiscal::CourtMonth> odd = {{4, std::nan(""), 7},
                                         {5, std::numeric_limits<double>::infinity(), -2}};
  EXPECT_EQ(boost::json::serialize(requests::court_history(odd)),
            R"([{"month":4,"level":null,"mint":7},{"month":5,"level":null,"mint":-2}])");
}

TEST(RequestsViews, LedgerAnswersTheBooksAndTheRealm) {
  Game g = played::stocked_game();
  const Game before = g;
  const auto l = ask(g, "ledger");
  EXPECT_TRUE(g.sim.state == before.sim.state);
  EXPECT_EQ(keys(l), (std::vector<std::string>{"books", "realm"}));
  EXPECT_EQ(keys(l.at("realm")), (std::vector<std::string>{"people", "areas", "history"}));
  const auto& areas = l.at("realm").at("areas").as_array();
  ASSERT_EQ(areas.size(), g.sim.state.area_totals.size());
  const std::vector<std::int64_t> money = ledger::area_money(g.sim.state);
  for (std::size_t a = 0; a < areas.size(); ++a) {
    EXPECT_EQ(keys(areas[a]), (std::vector<std::string>{"money", "mint", "paper", "retired"}));
    EXPECT_EQ(areas[a].at("money"), a < money.size() ? money[a] : 0) << a;
    EXPECT_EQ(areas[a].at("mint"), g.sim.state.area_totals[a].minted) << a;
  }
  no_player(g);
  const auto none = ask(g, "ledger");
  EXPECT_TRUE(none.at("books").is_null());
  EXPECT_EQ(keys(none.at("realm")), (std::vector<std::string>{"people", "areas", "history"}));
}

TEST(RequestsViews, RealmHousesAreGradedWithinTheirSeats) {
  using requests::Ranked;
  const double nan = std::nan("");
  // Four houses at market 4 (estates 10, 30, NaN, 20) and one at market 2.
  const std::vector<Ranked> houses = {{ids::Mkt{4}, 10}, {ids::Mkt{4}, 30}, {ids::Mkt{2}, 5},
                                      {ids::Mkt{4}, nan}, {ids::Mkt{4}, 20}, {ids::Mkt{4}, 20}};
  const auto graded = requests::grade(houses);
  std::vector<std::pair<std::size_t, std::uint32_t>> want = {{2, 1}, {3, 1}, {1, 2}, {4, 3},
                                                             {5, 4}, {0, 5}};
  EXPECT_EQ(graded, want) << "seat ascending, estate descending, NaN above all, ties kept";
  // A negative NaN sorts below every estate.
  const std::vector<Ranked> low = {{ids::Mkt{1}, -nan}, {ids::Mkt{1}, -1e300}};
  EXPECT_EQ(requests::grade(low), (std::vector<std::pair<std::size_t, std::uint32_t>>{{1, 1}, {0, 2}}));
}

TEST(RequestsViews, RealmHousesListThePlayerFirst) {
  Game g = played::stocked_game();
  const auto& h = g.sim.state.houses.list.at(0);
  const auto list = ask(g, "realmHouses");
  ASSERT_TRUE(list.is_array());
  ASSERT_FALSE(list.as_array().empty());
  const auto& first = list.as_array().front();
  EXPECT_EQ(keys(first), (std::vector<std::string>{"id", "name", "seat", "played"}));
  EXPECT_EQ(first.at("id"), boost::json::value(h.id));
  EXPECT_EQ(first.at("seat"), h.seat.v);
  no_player(g);
  const auto without = ask(g, "realmHouses");
  for (const auto& e : without.as_array()) EXPECT_FALSE(e.as_object().contains("played"));
}

TEST(RequestsViews, StewardWorksOnACopy) {
  Game g = played::stocked_game();
  auto& h = g.sim.state.houses.list.at(0);
  h.systems = {};
  h.systems[0] = true;  // trade is left to the steward already
  const std::vector<std::uint8_t> before = saved(g);
  const auto switches = h.systems;
  for (const char* system : {"trade", "workshops", "finance", "kin", "household", "state"}) {
    const auto a = ask(g, "steward", fmt::format(R"({{"system": "{}"}})", system));
    EXPECT_EQ(a.at("system"), system);
    std::vector<std::string> want = {"day",     "system", "orders", "trips",
                                     "contracts", "reasons", "rate", "uses"};
    if (std::string_view(system) == "finance") want.push_back("sources");
    EXPECT_EQ(keys(a), want) << system;
    EXPECT_EQ(saved(g), before) << system << " changed the game";
    EXPECT_EQ(h.systems, switches) << system;
    for (const auto& c : h.convoys) EXPECT_FALSE(c.auto_) << system;
  }
  // An ended house answers its question unchanged.
  h.ended = house::Ended{3, "gone"};
  const auto ended = ask(g, "steward", R"({"system": "trade"})");
  EXPECT_EQ(ended.at("orders"), boost::json::array{});
  EXPECT_EQ(ended.at("trips"), boost::json::array{});
  EXPECT_EQ(ended.at("uses"), boost::json::array{});
}

// A reckoning with one of each record, answered as the steward writes it.
TEST(RequestsViews, StewardAnswerLinksOrdersToTripsAndUses) {
  namespace rk = automation::reckoning;
  Game g = played::stocked_game();
  const auto& h = g.sim.state.houses.list.at(0);
  const ids::Mkt seat = h.seat;
  const ids::Good rice = played::rice(g);
  const std::uint32_t convoy = h.convoys.at(0).id;
  const auto order = [](orders::Kind k) {
    orders::Order o;
    o.kind = std::move(k);
    o.system = orders::System::Trade;
    return o;
  };
  rk::Reckoning r;
  r.system = 0;
  r.rate = 0.02;
  r.orders.push_back(order(orders::kind::Buy{orders::TradeTarget::Convoy, convoy, seat, rice, 5, 9}));
  r.orders.push_back(order(orders::kind::BuyTransport{convoy, orders::Unit::Cart, 1}));
  r.orders.push_back(order(orders::kind::Buy{orders::TradeTarget::Warehouse, std::nullopt, seat, rice, 2, 9}));
  r.trips.push_back(rk::Trip{std::nullopt, {{rice, 5}}, 3, 40, 100, convoy, seat, seat, seat, true});
  r.contracts.push_back(rk::Contract{1, 2, 3, 9, 1});
  r.contracts.push_back(rk::Contract{1, 2, 3, 4, 0});
  r.reasons.push_back(rk::Reason{std::nullopt, convoy, "idle"});
  rk::Use hold;
  hold.kind = rk::UseKind::Hold;
  hold.good = rice;
  hold.market = seat;
  r.uses.push_back(hold);
  rk::Use agent;
  agent.kind = rk::UseKind::Agent;
  agent.market = seat;
  r.uses.push_back(agent);

  const auto a = requests::steward_answer(g.sim.world, g.sim.state, ids::HouseIx{0}, r, nullptr);
  const auto& trip = a.at("trips").as_array().at(0);
  EXPECT_EQ(keys(trip), (std::vector<std::string>{"convoy", "from", "source", "to", "days", "gain",
                                                  "goods", "roundTrip", "coin", "month", "orders"}));
  EXPECT_EQ(trip.at("convoy"), boost::json::value(fmt::format("{}-c{}", h.id, convoy)));
  EXPECT_TRUE(trip.at("month").is_null());
  EXPECT_EQ(boost::json::serialize(trip.at("orders")), "[0]") << "transport serves no one trip";
  EXPECT_EQ(boost::json::serialize(trip.at("goods")), R"([{"good":"rice","qty":5E0}])");
  EXPECT_EQ(a.at("contracts").as_array().at(0).at("reference"), boost::json::value(fmt::format("{}-k9", h.id)));
  EXPECT_EQ(a.at("contracts").as_array().at(1).at("reference"), "o4");
  EXPECT_EQ(keys(a.at("reasons").as_array().at(0)), (std::vector<std::string>{"code", "text", "convoy"}));
  const auto& uses = a.at("uses").as_array();
  EXPECT_EQ(keys(uses.at(0)), (std::vector<std::string>{"market", "coin", "months", "month", "against",
                                                        "reason", "orders", "use", "good", "quote",
                                                        "worth", "sell"}));
  EXPECT_EQ(boost::json::serialize(uses.at(0).at("orders")), "[2]")
      << "a hold is carried out by warehouse trades only";
  EXPECT_EQ(keys(uses.at(1)).back(), "use");
  EXPECT_EQ(uses.at(1).at("use"), "agent");
}

TEST(RequestsViews, StewardFinanceSumsTheOrdersOfEachKind) {
  namespace rk = automation::reckoning;
  Game g = played::stocked_game();
  const ids::Mkt seat = g.sim.state.houses.list.at(0).seat;
  rk::Reckoning r;
  r.system = 2;
  const auto add = [&](orders::Kind k) {
    orders::Order o;
    o.kind = std::move(k);
    o.system = orders::System::Finance;
    r.orders.push_back(std::move(o));
  };
  add(orders::kind::BuyLand{seat, 100, false, std::nullopt});
  add(orders::kind::BuyLand{seat, 50, true, std::nullopt});
  add(orders::kind::BuyLand{seat, 25, false, std::nullopt});
  add(orders::kind::Borrow{300, std::nullopt});
  const auto picture = boost::json::parse(
      R"({"uses": [{"use": "land"}, 7, {"use": "other"}], "sources": [{"source": "vault"}]})");
  auto a = requests::steward_answer(g.sim.world, g.sim.state, ids::HouseIx{0}, r, picture);
  EXPECT_EQ(boost::json::serialize(a.at("uses")),
            R"([{"use":"land","coin":1.25E2,"orders":[0,2]},7,{"use":"other","coin":0E0,"orders":[]}])");
  EXPECT_EQ(boost::json::serialize(a.at("sources")),
            R"([{"source":"vault","coin":3E2,"orders":[3]}])");
  EXPECT_FALSE(a.as_object().contains("borrow")) << "no verdict, no key";
  r.borrow = rk::NoBorrowing{};
  a = requests::steward_answer(g.sim.world, g.sim.state, ids::HouseIx{0}, r, picture);
  EXPECT_TRUE(a.at("borrow").is_null());
  r.borrow = rk::Borrowing{1, 2, 3};
  a = requests::steward_answer(g.sim.world, g.sim.state, ids::HouseIx{0}, r, picture);
  EXPECT_EQ(keys(a.at("borrow")), (std::vector<std::string>{"short", "month", "months"}));
}

}  // namespace t_requests_views
}  // namespace sim::boundary
