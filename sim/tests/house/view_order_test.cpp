// The house view's order JSON: each kind it writes key by key, with its ids and words;
// the record form of every other kind; nulls dropped before the closing keys; and the
// wire ids of men that it and the other house views share.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <boost/json.hpp>

#include "house/view/kin.hpp"
#include "house/view/order.hpp"
#include "house/view/route.hpp"
#include "house_rec.hpp"
#include "json/write.hpp"
#include "orders/kind_rec.hpp"
#include "orders/saved.hpp"
#include "orders_rec.hpp"
#include "../orders/sample_kinds.hpp"
#include "../sample_world.hpp"
#include "state.hpp"

namespace t_house_view_order {

using sim::ids::Good;
using sim::ids::HouseIx;
using sim::ids::Mkt;
using sim::orders::By;
using sim::orders::Kind;
using sim::orders::Order;
using sim::orders::System;
namespace k = sim::orders::kind;
namespace post = sim::people::post;
namespace bj = boost::json;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A good of the sample era by its id.
Good good(std::string_view id) { return sim::testing::sample_good(id); }
Good rice() { return good("rice"); }
Good wheat() { return good("wheat"); }
Good tea() { return good("tea"); }

// Any house field a kin id can carry (23 bits), beyond what a house index holds.
constexpr std::uint32_t kin_id(std::uint32_t house, std::uint32_t ordinal) {
  return 0x8000'0000u | (house << 8) | ordinal;
}

// Three houses: "lin" (the one giving the orders), "zhou" and "wu".
struct Houses {
  sim::state::State state{};
  Houses() {
    for (const char* tag : {"lin", "zhou", "wu"}) {
      sim::house::House h{};
      h.id = tag;
      state.houses.list.push_back(std::move(h));
    }
  }
  const sim::house::House& lin() const { return state.houses.list[0]; }
};

std::string text(const Houses& f, Order order) {
  return sim::json::to_text(
      sim::house::view::order_ts(sim::testing::sample_world(), f.state, f.lin(), order));
}

Order of(Kind kind) {
  Order o;
  o.kind = std::move(kind);
  return o;
}

post::On household_of(std::string_view key) {
  sim::people::council::councillor::Record r;
  for (std::size_t i = 0; i < key.size() && i < r.key.size(); ++i)
    r.key[i] = static_cast<std::uint8_t>(key[i]);
  return post::on::Household{r};
}

struct Case {
  const char* what;
  Kind kind;
  const char* json;
};

TEST(HouseViewOrder, WritesTheKindsItOwnsKeyByKey) {
  using sim::orders::TradeTarget;
  using sim::orders::Unit;
  using sim::orders::WordSeller;
  namespace as = sim::orders::assignment;
  namespace pt = sim::orders::plant_target;
  const Houses f;
  sim::orders::StandingRoute route;
  route.looped = true;
  route.stops.push_back({Mkt{4},
                         {{rice(), 10, 2.5}, {tea(), 1, 9}, {rice(), 20, kNaN}},
                         {}});
  route.stops.push_back({Mkt{7}, {}, {{wheat(), 5, 3}}});
  const std::vector<Case> cases{
      {"buy without a convoy", {k::Buy{TradeTarget::Warehouse, {}, Mkt{3}, rice(), 10, 2.5}},
       R"({"type":"buy","target":"warehouse","market":3,"good":"rice","qty":10.0,"maxPrice":2.5})"},
      {"buy of no finite quantity", {k::Buy{TradeTarget::Convoy, 12u, Mkt{3}, tea(), kNaN, 2.5}},
       R"({"type":"buy","target":"convoy","convoy":"lin-c12","market":3,"good":"tea","maxPrice":2.5})"},
      {"sell on credit", {k::Sell{TradeTarget::Pawnshop, {}, Mkt{2}, wheat(), 1, kInf, true}},
       R"({"type":"sell","target":"pawnshop","market":2,"good":"wheat","qty":1.0,"credit":true})"},
      {"move", {k::Move{5, Mkt{9}}}, R"({"type":"move","convoy":"lin-c5","to":9})"},
      {"moveHidden", {k::MoveHidden{5, Mkt{9}}}, R"({"type":"moveHidden","convoy":"lin-c5","to":9})"},
      {"moveOwnBoats", {k::MoveOwnBoats{0, Mkt{0}}},
       R"({"type":"moveOwnBoats","convoy":"lin-c0","to":0})"},
      {"store without keeper", {k::Store{1, Mkt{2}, rice(), 3, false}},
       R"({"type":"store","convoy":"lin-c1","market":2,"good":"rice","qty":3.0})"},
      {"withdraw", {k::Withdraw{1, Mkt{2}, rice(), 3}},
       R"({"type":"withdraw","convoy":"lin-c1","market":2,"good":"rice","qty":3.0})"},
      {"movePawnGoods without a convoy", {k::MovePawnGoods{Mkt{2}, {}, rice(), 3}},
       R"({"type":"movePawnGoods","market":2,"good":"rice","qty":3.0})"},
      {"upgrade", {k::Upgrade{4}}, R"({"type":"upgrade","workshop":"lin-w4"})"},
      {"closeBranch", {k::CloseBranch{Mkt{8}}}, R"({"type":"closeBranch","market":8})"},
      {"assign a kin of another house", {k::Assign{kin_id(1, 5), as::Convoy{3}}},
       R"({"type":"assign","kin":"zhou-k5","to":{"type":"convoy","id":"lin-c3"}})"},
      {"assign a kin of no house", {k::Assign{kin_id(3, 2), as::Attend{Mkt{6}}}},
       R"({"type":"assign","kin":"?-k2","to":{"type":"attend","market":6}})"},
      {"assign a named man beside an agent",
       {k::Assign{77, as::Beside{sim::orders::mentor::Agent{2, 9}, Mkt{1}, true}}},
       R"({"type":"assign","kin":"lin-n77","to":{"type":"beside","man":"agent:2:9"}})"},
      {"buyTransport", {k::BuyTransport{2, Unit::Ship, 2}},
       R"({"type":"buyTransport","convoy":"lin-c2","unit":"ship","n":2.0})"},
      {"setWorkshop", {k::SetWorkshop{1, false}},
       R"({"type":"setWorkshop","workshop":"lin-w1","running":false})"},
      {"setStanding that clears the route", {k::SetStanding{1, {}}},
       R"({"type":"setStanding","convoy":"lin-c1"})"},
      {"setStanding with a route", {k::SetStanding{1, route}},
       R"({"type":"setStanding","convoy":"lin-c1","route":{"stops":[)"
       R"({"market":4,"buy":{"rice":{"qty":20.0,"maxPrice":null},"tea":{"qty":1.0,"maxPrice":9.0}},"sell":{}},)"
       R"({"market":7,"buy":{},"sell":{"wheat":{"qty":5.0,"minPrice":3.0}}}],"loop":true}})"},
      {"ruzhong", {k::Ruzhong{3, Mkt{1}, wheat(), 4}},
       R"({"type":"ruzhong","convoy":"lin-c3","market":1,"good":"wheat","qty":4.0})"},
      {"buyFromMakers", {k::BuyFromMakers{3, Mkt{1}, wheat(), 4, 0.5}},
       R"({"type":"buyFromMakers","convoy":"lin-c3","market":1,"good":"wheat","qty":4.0,"maxPrice":0.5})"},
      {"attend with no first party and a nameless one after",
       {k::Attend{kin_id(0, 1), {}, {post::on::Officials{}, household_of("\xff\xfe"),
                                     household_of("wang"),
                                     post::on::Household{sim::people::council::councillor::Drawn{3, -2}}},
                  true}},
       R"({"type":"attend","kin":"lin-k1","then":["officials",null,"household:councillor:wang",)"
       R"("household:minister:3:-2"],"call":true})"},
      {"attend on the clerks", {k::Attend{kin_id(0, 1), post::on::Clerks{}, {}, false}},
       R"({"type":"attend","kin":"lin-k1","on":"clerks","then":[],"call":false})"},
      {"buyWord", {k::BuyWord{Mkt{2}, WordSeller::Host, false}},
       R"({"type":"buyWord","market":2,"seller":"host","far":false})"},
      {"plantNews at a town", {k::PlantNews{pt::Town{Mkt{5}}, Mkt{2}, rice(), 1.5}},
       R"({"type":"plantNews","market":2,"good":"rice","price":1.5,"at":5})"},
      {"plantNews with a great house", {k::PlantNews{pt::House{HouseIx{1}}, Mkt{2}, rice(), 1.5}},
       R"({"type":"plantNews","market":2,"good":"rice","price":1.5,"to":"zhou"})"},
      {"plantNews with a house beyond the register",
       {k::PlantNews{pt::House{HouseIx{3}}, Mkt{2}, rice(), kNaN}},
       R"({"type":"plantNews","market":2,"good":"rice","to":""})"},
      {"plantNews with a merchant household the merchants' tables do not name",
       {k::PlantNews{pt::Merchant{sim::ids::Id{}}, Mkt{2}, rice(), 1.5}},
       R"({"type":"plantNews","market":2,"good":"rice","price":1.5,"to":"a?"})"},
      {"openShop", {k::OpenShop{Mkt{3}}}, R"({"type":"openShop","market":3})"},
      {"closeShop", {k::CloseShop{Mkt{3}}}, R"({"type":"closeShop","market":3})"},
      {"stockShop from a convoy", {k::StockShop{Mkt{3}, 7u, tea(), 2}},
       R"({"type":"stockShop","market":3,"convoy":"lin-c7","good":"tea","qty":2.0})"},
      {"shopOffer", {k::ShopOffer{Mkt{3}, tea(), 2, 8, true}},
       R"({"type":"shopOffer","market":3,"good":"tea","qty":2.0,"price":8.0,"credit":true})"},
      {"bringDebt", {k::BringDebt{"d-17"}}, R"({"type":"bringDebt","debt":"d-17"})"},
      {"a prepared move both hidden and on own boats",
       {k::MovePrepared{2, Mkt{7}, true, true, 0, false, false}},
       R"({"type":"moveHidden","convoy":"lin-c2","to":7})"},
      {"a prepared move with guards, company and storm sailing",
       {k::MovePrepared{2, Mkt{7}, false, false, 3, true, true}},
       R"({"type":"move","convoy":"lin-c2","to":7,"guards":3,"company":true,"sailInStorm":true})"},
      {"a prepared move on own boats", {k::MovePrepared{2, Mkt{7}, false, true, 0, true, false}},
       R"({"type":"moveOwnBoats","convoy":"lin-c2","to":7,"company":true})"},
      {"ladyCalls on no one", {k::LadyCalls{}}, R"({"type":"ladyCalls"})"},
      {"ladyCalls on a household", {k::LadyCalls{household_of("0123456789abcdef")}},
       R"({"type":"ladyCalls","on":"household:councillor:0123456789abcdef"})"},
      {"sellTransport", {k::SellTransport{2, Unit::Pack, 1}},
       R"({"type":"sellTransport","convoy":"lin-c2","unit":"pack","count":1.0})"},
      {"setHandling of the whole house", {k::SetHandling{{}, {}, sim::handling::Mode::AtOnce}},
       R"({"type":"setHandling","mode":"atOnce"})"},
      {"setHandling of a convoy at a market", {k::SetHandling{4u, Mkt{0}, sim::handling::Mode::Sequential}},
       R"({"type":"setHandling","convoy":"lin-c4","market":0,"mode":"sequential"})"},
  };
  for (const Case& c : cases) EXPECT_EQ(text(f, of(c.kind)), c.json) << c.what;
}

TEST(HouseViewOrder, WritesEveryOtherKindAsItsRecord) {
  using sim::orders::Building;
  const Houses f;
  const std::vector<Case> cases{
      {"borrow", {k::Borrow{100, {}}}, R"({"type":"borrow","core":{"Borrow":{"amount":100.0,"market":null}}})"},
      {"a kind without fields", {k::SignXingqingLease{}},
       R"({"type":"signXingqingLease","core":"SignXingqingLease"})"},
      {"the second kind of a shared name", {k::SignXingqingLeaseWithKin{kin_id(0, 2)}},
       R"({"type":"signXingqingLease","core":{"SignXingqingLeaseWithKin":{"kin":2147483650}}})"},
      {"a garden bought", {k::BuyLand{Mkt{2}, 5, true, {}}},
       R"({"type":"buyGarden","core":{"BuyLand":{"market":2,"amount":5.0,"garden":true,"max_years":null}}})"},
      {"a pawnshop built", {k::Build{Building::Pawnshop, Mkt{2}, {}}},
       R"({"type":"build:pawnshop","core":{"Build":{"building":"Pawnshop","market":2,"workshop":null}}})"},
      {"a non-finite amount stays in the record", {k::Deposit{kNaN}},
       R"({"type":"deposit","core":{"Deposit":{"amount":null}}})"},
  };
  for (const Case& c : cases) EXPECT_EQ(text(f, of(c.kind)), c.json) << c.what;
}

// Every kind's object leads with its wire name; exactly the 28 kinds of the view's own
// table come without "core", and the others carry their record unchanged.
TEST(HouseViewOrder, EveryKindLeadsWithItsNameAndOnlyTheOwnKindsLackTheRecord) {
  const std::set<std::size_t> own{0,  1,  2,  3,  4,  5,  7,  8,   11,  12,  15,  17,  25,  54,
                                  80, 81, 82, 92, 93, 94, 95, 96, 100, 101, 102, 105, 107, 110};
  ASSERT_EQ(own.size(), 28u);
  const Houses f;
  std::size_t seen = 0;
  for (std::size_t I = 0; I < sim::orders::kKinds; ++I) {
    const Kind kind = sim::testing::blank_kind(I);
    const bj::value v = sim::house::view::order_ts(sim::testing::sample_world(), f.state,
                                                   f.lin(), of(kind));
    ASSERT_TRUE(v.is_object()) << I;
    const bj::object& o = v.as_object();
    ASSERT_FALSE(o.empty()) << I;
    EXPECT_EQ(o.begin()->key(), "type") << I;
    EXPECT_EQ(o.begin()->value(), bj::value(bj::string_view(kind.type_name()))) << I;
    if (own.contains(I)) {
      EXPECT_FALSE(o.contains("core")) << I;
    } else {
      ASSERT_TRUE(o.contains("core")) << I;
      EXPECT_EQ(o.at("core"), sim::orders::saved::kind_value(kind)) << I;
      EXPECT_EQ(o.size(), 2u) << I;
    }
    ++seen;
  }
  EXPECT_EQ(seen, sim::orders::kKinds);
}

// The closing keys come after the kind's keys, in their order, and only as far as the
// order carries them; a false bad-goods flag writes nothing.
TEST(HouseViewOrder, AppendsTheClosingKeysAfterDroppingNulls) {
  const Houses f;
  struct Closing {
    bool bad_goods;
    std::optional<By> by;
    std::optional<System> system;
    std::optional<std::string> rule;
    const char* tail;
  };
  const std::vector<Closing> cases{
      {false, {}, {}, {}, R"(})"},
      {true, By::Player, System::Trade, "r1", R"(,"badGoods":true,"source":"player","system":"trade","rule":"r1"})"},
      {false, By::Auto, System::Workshops, {}, R"(,"source":"auto","system":"workshops"})"},
      {false, By::Agent, System::Finance, {}, R"(,"source":"agent","system":"finance"})"},
      {false, By::Plan, System::Kin, "", R"(,"source":"plan","system":"kin","rule":""})"},
      {true, {}, System::Household, {}, R"(,"badGoods":true,"system":"household"})"},
      {false, {}, System::State, "x", R"(,"system":"state","rule":"x"})"},
  };
  for (const Closing& c : cases) {
    // The quantity is null and dropped, so "keeper" closes the kind's keys.
    Order o = of(Kind{k::Store{1, Mkt{2}, rice(), kNaN, true}});
    o.bad_goods = c.bad_goods;
    o.by = c.by;
    o.system = c.system;
    o.note = c.rule;
    o.official_goods = true;  // never shown
    o.origin_value = 9;       // never shown
    EXPECT_EQ(text(f, o),
              std::string(R"({"type":"store","convoy":"lin-c1","market":2,"good":"rice","keeper":true)") + c.tail)
        << c.tail;
  }
  // A kind written as its record closes the same way.
  Order d = of(Kind{k::Deposit{kInf}});
  d.by = By::Plan;
  d.note = "rule-7";
  EXPECT_EQ(text(f, d), R"({"type":"deposit","core":{"Deposit":{"amount":null}},"source":"plan","rule":"rule-7"})");
}

TEST(HouseViewMen, KinRefNamesKinByTheirHouseAndOthersByTheGivenTag) {
  const Houses f;
  using sim::house::view::kin_ref;
  EXPECT_TRUE(kin_ref(f.state, "lin", std::nullopt).is_null());
  EXPECT_EQ(sim::json::to_text(kin_ref(f.state, "lin", 7)), R"("lin-n7")");
  EXPECT_EQ(sim::json::to_text(kin_ref(f.state, "anyone", 0)), R"("anyone-n0")");
  EXPECT_EQ(sim::json::to_text(kin_ref(f.state, "lin", kin_id(2, 255))), R"("wu-k255")");
  EXPECT_EQ(sim::json::to_text(kin_ref(f.state, "lin", kin_id(3, 5))), R"("?-k5")");
  // Every bit of the house field counts: a huge index names no house.
  EXPECT_EQ(sim::json::to_text(kin_ref(f.state, "lin", kin_id(0x7F'FFFF, 0))), R"("?-k0")");
  EXPECT_EQ(sim::json::to_text(kin_ref(f.state, "lin", kin_id(0x1'0000, 1))), R"("?-k1")");
}

TEST(HouseViewMen, ManRefFallsBackToKinFormsForATagNoHouseBears) {
  const Houses f;
  using sim::house::view::man_ref;
  EXPECT_TRUE(man_ref(f.state, "lin", std::nullopt).is_null());
  EXPECT_EQ(sim::json::to_text(man_ref(f.state, "nobody", 5)), R"("nobody-n5")");
  EXPECT_EQ(sim::json::to_text(man_ref(f.state, "nobody", kin_id(1, 4))), R"("zhou-k4")");
  EXPECT_EQ(sim::json::to_text(man_ref(f.state, "nobody", kin_id(9, 4))), R"("?-k4")");
  EXPECT_EQ(sim::json::to_text(man_ref(f.state, "zhou", kin_id(0, 3))), R"("lin-k3")");
  EXPECT_EQ(sim::json::to_text(man_ref(f.state, "zhou", 12)), R"("zhou-n12")");
}

TEST(HouseViewMen, AssignmentsNameTheirPlaceOrMan) {
  namespace as = sim::orders::assignment;
  namespace mentor = sim::orders::mentor;
  const Houses f;
  struct A {
    sim::orders::Assignment a;
    const char* json;
  };
  const std::vector<A> cases{
      {as::None{}, R"({"type":"none"})"},
      {as::Convoy{12}, R"({"type":"convoy","id":"lin-c12"})"},
      {as::Branch{Mkt{4}}, R"({"type":"branch","market":4})"},
      {as::Study{}, R"({"type":"study"})"},
      {as::Office{}, R"({"type":"office"})"},
      {as::Attend{Mkt{0}}, R"({"type":"attend","market":0})"},
      {as::Beside{mentor::Man{kin_id(1, 2)}, Mkt{3}, true}, R"({"type":"beside","man":"zhou-k2"})"},
      {as::Beside{mentor::Man{31}, Mkt{3}, false}, R"({"type":"beside","man":"lin-n31"})"},
      {as::Beside{mentor::Agent{65535, 4294967295u}, Mkt{3}, false},
       R"({"type":"beside","man":"agent:65535:4294967295"})"},
  };
  for (const A& c : cases)
    EXPECT_EQ(sim::json::to_text(sim::house::view::assignment_ts(f.state, f.lin(), c.a)), c.json) << c.json;
}

}  // namespace t_house_view_order
