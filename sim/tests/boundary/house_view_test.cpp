// The merchant house view: its keys and their order, the money books, the holdings, the
// convoys and the kin, on the sample era's opened game.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "../sample_world.hpp"
#include "played_game.hpp"
#include "house/books.hpp"
#include "house/kin_rec.hpp"
#include "house/view.hpp"
#include "house/view/books.hpp"
#include "house/view/convoy.hpp"
#include "house/view/kin_record.hpp"
#include "house_rec.hpp"
#include "state.hpp"
#include "world.hpp"

namespace t_house_view {

namespace bj = boost::json;
namespace view = sim::house::view;
using sim::ids::Mkt;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

std::vector<std::string> keys(const bj::value& v) {
  std::vector<std::string> out;
  for (const auto& kv : v.as_object()) out.emplace_back(kv.key());
  return out;
}

struct HouseView : ::testing::Test {
  sim::boundary::Game game = sim::boundary::played::stocked_game();
  const sim::world::World& world = game.sim.world;
  sim::state::State& state = game.sim.state;
  sim::house::House& player() { return state.houses.list.at(0); }
  bj::value house() { return view::house_ts(world, state, player()); }
};

// Each object the view writes, with its keys in the order the interface reads them.
TEST_F(HouseView, KeyOrders) {
  auto& h = player();
  ASSERT_FALSE(h.convoys.empty());
  ASSERT_FALSE(h.kin.empty());
  sim::house::Convoy bare = h.convoys.front();
  bare.travel.reset();
  bare.leader.reset();
  bare.standing.reset();
  bare.licence.reset();
  bare.arrived.reset();
  bare.bargains.clear();
  bare.earned.reset();
  sim::house::Convoy full = bare;
  full.standing = sim::house::Standing{};
  full.arrived = 12;
  full.bargains.push_back(sim::bargain::Bargain{});
  full.bargains.back().rounds.push_back({1.0, std::nullopt});
  full.earned = sim::house::Earned{3, 40};
  sim::house::kin::Kin adult = h.kin.front();
  adult.age = 40;
  adult.faction = 1;
  adult.barred = true;
  sim::house::kin::Kin plain = adult;
  plain.faction.reset();
  plain.barred = false;
  h.warehouses[Mkt{3}] = std::vector<sim::ids::Qty>(world.goods.size(), 0);
  h.workshops.push_back(sim::house::Workshop{9, Mkt{3}, 0, 1, true, false});
  h.branches.push_back(sim::house::Branch{std::nullopt, Mkt{3}});
  h.loans.push_back(sim::house::Loan{});

  const bj::value house = view::house_ts(world, state, h);
  const bj::value full_convoy = view::convoy_ts(world, state, h, full);
  const bj::value bargain = full_convoy.at("bargains").at(0);

  struct Case {
    const char* what;
    std::vector<std::string> got;
    std::vector<std::string> want;
  };
  const std::vector<Case> cases{
      {"house", keys(house),
       {"kind", "id", "name", "isPlayer", "seat", "soldAway", "cash", "standing", "kin",
        "convoys", "warehouses", "workshops", "shops", "shopYears", "shopDebts", "branches",
        "loans", "deposit", "switches", "priorities", "ledgerHistory", "books", "messages",
        "chronicle", "tradeVolume", "head", "cadence", "ended", "agent"}},
      {"switches", keys(house.at("switches")),
       {"trade", "workshops", "finance", "kin", "household", "state"}},
      {"priorities", keys(house.at("priorities")), {"posture", "reserve", "share", "avoid"}},
      {"books", keys(house.at("books")), {"days", "convoys", "routes", "towns"}},
      {"workshop", keys(house.at("workshops").at(0)),
       {"id", "market", "type", "level", "running", "auto"}},
      {"branch", keys(house.at("branches").at(0)), {"market", "kin", "months", "keeper"}},
      {"loan", keys(house.at("loans").at(0)),
       {"id", "principal", "balance", "interestOwed", "interestAccrued", "rate", "startDay",
        "dueDay", "status"}},
      {"bare convoy", keys(view::convoy_ts(world, state, h, bare)),
       {"id", "leader", "units", "at", "travel", "cargo", "pending", "standing", "auto",
        "costBasis", "licence"}},
      {"full convoy", keys(full_convoy),
       {"id", "leader", "units", "at", "travel", "cargo", "pending", "standing", "auto",
        "costBasis", "licence", "arrived", "bargains", "earned"}},
      {"standing route", keys(full_convoy.at("standing")), {"stops", "loop", "next", "loops"}},
      {"bargain", keys(bargain),
       {"market", "good", "side", "status", "pct", "used", "day", "rounds"}},
      {"units", keys(full_convoy.at("units")), {"boat", "cart", "ship", "pack"}},
      {"kin with faction", keys(view::kin_ts(world, state, h, adult)),
       {"id", "name", "age", "traits", "life", "practice", "assignment", "sex", "surname",
        "born", "line", "father", "mother", "spouse", "widowed", "study", "sittings", "degree",
        "mourningUntil", "faction", "barred", "charge", "regard", "consent", "post"}},
      {"kin without", keys(view::kin_ts(world, state, h, plain)),
       {"id", "name", "age", "traits", "life", "practice", "assignment", "sex", "surname",
        "born", "line", "father", "mother", "spouse", "widowed", "study", "sittings", "degree",
        "mourningUntil", "charge", "regard", "consent", "post"}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;

  // A house the state does not hold ends each kin after "barred", and its parts kept by
  // house index take their empty forms.
  sim::house::House stranger = h;
  stranger.id = "nobody";
  const bj::value kin = view::kin_ts(world, state, stranger, adult);
  EXPECT_EQ(keys(kin).back(), "barred");
  const bj::value other = view::house_ts(world, state, stranger);
  EXPECT_EQ(other.at("chronicle"), nullptr);
  EXPECT_EQ(other.at("shops"), bj::object{});
  EXPECT_EQ(other.at("branches").at(0).at("keeper"), nullptr);
}

TEST(HouseBooks, KeyedColumnsDropOnlyZeros) {
  std::vector<std::int64_t> column(sim::house::books::kPurposes, 0);
  EXPECT_EQ(view::keyed_ts(column), bj::object{});
  column[17] = -35;  // rent
  column[0] = 120;   // sales
  EXPECT_EQ(bj::serialize(view::keyed_ts(column)), R"({"sales":120,"rent":-35})");
  EXPECT_EQ(bj::serialize(view::line_ts(5, -2, 1)), R"({"sales":5,"cost":-2,"expenses":1})");
}

TEST_F(HouseView, BooksKeyRoutesAndConvoysByText) {
  auto& h = player();
  h.ledger.clear();
  h.books = {};
  EXPECT_EQ(bj::serialize(view::ledger_history_ts(h)), "[]");
  EXPECT_EQ(bj::serialize(view::books_ts(h)), R"({"days":[],"convoys":{},"routes":{},"towns":{}})");

  h.ledger.push_back({4, std::vector<std::int64_t>(sim::house::books::kPurposes, 0),
                      std::vector<std::int64_t>(sim::house::books::kPurposes, 0)});
  h.books.convoys = {{3, 1, 2, 3}, {5, 0, 0, 0}, {3, 7, 8, 9}};
  h.books.routes = {{{Mkt{4}, Mkt{17}, Mkt{9}}, 1, 1, 1}, {{Mkt{5}}, 2, 2, 2}, {{}, 3, 3, 3}};
  h.books.markets[Mkt{12}] = {10, 20};
  h.books.markets[Mkt{3}] = {1, 2};
  EXPECT_EQ(bj::serialize(view::ledger_history_ts(h)),
            R"([{"month":4,"income":{},"spending":{}}])");
  const bj::value books = view::books_ts(h);
  const std::string c3 = h.id + "-c3";
  const std::string c5 = h.id + "-c5";
  // A later line of one convoy takes the earlier one's value and place.
  EXPECT_EQ(keys(books.at("convoys")), (std::vector<std::string>{c3, c5}));
  EXPECT_EQ(books.at("convoys").at(c3).at("sales"), 7);
  EXPECT_EQ(keys(books.at("routes")), (std::vector<std::string>{"4-17-9", "5", ""}));
  EXPECT_EQ(keys(books.at("towns")), (std::vector<std::string>{"3", "12"}));
  EXPECT_EQ(bj::serialize(books.at("towns").at("12")), R"({"sales":10,"purchases":20})");
}

TEST_F(HouseView, HouseValues) {
  auto& h = player();
  const std::string tag = h.id;
  h.standing = kNaN;
  h.priorities = {};
  h.agent = std::vector<std::uint8_t>{2, 0};
  h.trade_volume = {{Mkt{12}, 5}, {Mkt{3}, 7}};
  h.ended = sim::house::Ended{30, "bankrupt"};
  h.warehouses.clear();
  std::vector<sim::ids::Qty> stock(world.goods.size(), 0);
  stock[0] = 2'500'000;
  h.warehouses[Mkt{7}] = stock;
  h.loans = {sim::house::Loan{4, 100, 90, 3, 1, kNaN, 10, 40, sim::house::LoanStatus::Defaulted}};
  const bj::value v = house();
  EXPECT_EQ(v.at("standing"), nullptr);
  EXPECT_EQ(bj::serialize(v.at("priorities")),
            R"({"posture":"grow","reserve":null,"share":{"trade":null,"workshops":null},)"
            R"("avoid":{"goods":[],"provinces":[]}})");
  EXPECT_EQ(bj::serialize(v.at("agent")), R"(["finance","trade"])");
  EXPECT_EQ(keys(v.at("tradeVolume")), (std::vector<std::string>{"3", "12"}));
  EXPECT_EQ(bj::serialize(v.at("ended")), R"({"day":30,"reason":"bankrupt"})");
  const bj::array& seven = v.at("warehouses").at("7").as_array();
  ASSERT_EQ(seven.size(), world.goods.size());
  EXPECT_EQ(seven[0], 2.5);
  EXPECT_EQ(seven[1], 0.0);
  const bj::value& loan = v.at("loans").at(0);
  EXPECT_EQ(loan.at("id"), bj::value(tag + "-l4"));
  EXPECT_EQ(loan.at("rate"), nullptr);
  EXPECT_EQ(loan.at("status"), "defaulted");

  h.agent.reset();
  h.ended.reset();
  EXPECT_EQ(house().at("agent"), nullptr);
  EXPECT_EQ(house().at("ended"), nullptr);
}

// Heads by kin id name the house whose index the id holds, "?" past the last house; other
// ids name a man of this house.
TEST_F(HouseView, HeadIds) {
  auto& h = player();
  const std::string tag = h.id;
  struct Case {
    std::uint32_t head;
    std::string want;
  };
  const std::vector<Case> cases{
      {sim::house::kin::kin_id(sim::ids::HouseIx{0}, 3), tag + "-k3"},
      {sim::house::kin::kin_id(sim::ids::HouseIx{900}, 3), "?-k3"},
      {7, tag + "-n7"},
  };
  for (const Case& c : cases) {
    h.head = c.head;
    EXPECT_EQ(house().at("head"), bj::value(c.want)) << c.head;
  }
}

TEST(KinTraits, FixedOrderAndGamblerOverBold) {
  sim::people::character::Character c;
  c.money = 1;
  c.law = -1;
  c.risk = 1;
  c.gambler = 1;
  c.bonds = -1;
  c.ambition = 1;
  c.keeping = 1;
  c.aptitude = -1;
  c.hardy = 1;
  EXPECT_EQ(view::trait_names(c),
            (std::vector<std::string_view>{"greedy", "lenient", "gambler", "sly", "ambitious",
                                           "thrifty", "pedantic", "hardy"}));
  c = {};
  c.risk = 1;
  c.money = -1;
  EXPECT_EQ(view::trait_names(c), (std::vector<std::string_view>{"honest", "bold"}));
  EXPECT_TRUE(view::trait_names(sim::people::character::Character{}).empty());
}

TEST_F(HouseView, KinValues) {
  auto& h = player();
  sim::house::kin::Kin k = h.kin.front();
  k.surname = "Wang";
  k.name = "WangAn";
  k.study = 3;
  k.studying = true;
  k.age = 40;
  k.sex = 1;
  k.father = 7;
  k.mother.reset();
  const bj::value v = view::kin_ts(world, state, h, k);
  EXPECT_EQ(v.at("name"), "An");
  EXPECT_EQ(v.at("study"), 3.5);
  EXPECT_EQ(v.at("sex"), "f");
  EXPECT_EQ(v.at("father"), bj::value(h.id + "-n7"));
  EXPECT_EQ(v.at("mother"), nullptr);
  EXPECT_EQ(v.at("charge"), nullptr);  // an adult has no one rearing him
}

TEST_F(HouseView, ConvoyValues) {
  auto& h = player();
  sim::house::Convoy c = h.convoys.front();
  c.cargo.assign(world.goods.size(), 0);
  c.cargo[0] = 1'500'000;
  c.units.cart = std::numeric_limits<double>::infinity();
  c.units.boat = 2;
  c.bargains.clear();
  c.standing = sim::house::Standing{};
  c.standing->route.stops.push_back(sim::orders::StandingStop{});
  c.standing->next = 1;
  c.standing->loops = 2;
  const bj::value v = view::convoy_ts(world, state, h, c);
  EXPECT_EQ(v.at("cargo").at(0), 1.5);
  EXPECT_EQ(v.at("units").at("cart"), nullptr);
  EXPECT_EQ(v.at("units").at("boat"), 2.0);
  EXPECT_EQ(v.as_object().if_contains("bargains"), nullptr);
  EXPECT_EQ(bj::serialize(v.at("standing").at("stops").at(0).at("sell")), "{}");
  EXPECT_EQ(v.at("standing").at("next"), 1u);
  EXPECT_EQ(v.at("standing").at("loops"), 2u);
}

}  // namespace t_house_view
