// The order wire encoder: the frame every kind shares, the members of the kinds it
// writes itself, the offers of letters, and the roll and system lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <boost/json.hpp>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "../sample_world.hpp"
#include "boundary/wire/ids.hpp"
#include "boundary/wire/late.hpp"
#include "boundary/wire/order.hpp"
#include "house/view/order.hpp"
#include "house_rec.hpp"
#include "json/write.hpp"
#include "orders/kind_rec.hpp"
#include "orders_rec.hpp"
#include "../orders/sample_kinds.hpp"
#include "state.hpp"
#include "world.hpp"

namespace t_wire_order {

namespace o = sim::orders;
namespace k = sim::orders::kind;
namespace wire = sim::boundary::wire;
using sim::ids::Good;
using sim::ids::Mkt;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The sample world with two voucher kinds, which the sample era does not list.
const sim::world::World& world() {
  static const sim::world::World w = [] {
    sim::world::World copy = sim::testing::sample_world();
    copy.era["vouchers"] = boost::json::parse(R"({"kinds":[{"id":"salt"},{"id":"tea"}]})");
    return copy;
  }();
  return w;
}

sim::house::House house_named(std::string id) {
  sim::house::House h;
  h.id = std::move(id);
  return h;
}

// A state with the houses lin (index 0) and wu (index 1); orders are lin's.
struct Houses {
  sim::state::State state;
  const sim::house::House& lin() const { return state.houses.list[0]; }
};
const Houses& houses() {
  static const Houses h = [] {
    Houses f;
    f.state.houses.list = {house_named("lin"), house_named("wu")};
    return f;
  }();
  return h;
}

o::Order order(o::Kind kind, std::optional<o::By> by = std::nullopt,
               std::optional<o::System> system = std::nullopt,
               std::optional<std::string> note = std::nullopt) {
  o::Order out;
  out.kind = std::move(kind);
  out.by = by;
  out.system = system;
  out.note = std::move(note);
  return out;
}

std::string encode(const sim::state::State& s, const sim::house::House& h, const o::Order& ord) {
  return sim::json::to_text(wire::order_json(world(), s, h, ord));
}
std::string encode(const o::Kind& kind) {
  const Houses& f = houses();
  return encode(f.state, f.lin(), order(kind));
}

struct Row {
  const char* what;
  o::Kind kind;
  const char* json;
};

void check_rows(const std::vector<Row>& rows) {
  for (const Row& r : rows) EXPECT_EQ(encode(r.kind), r.json) << r.what;
}

constexpr std::uint32_t kKin3 = 0x8000'0000u | 3u;  // kin ordinal 3 of the house at index 0

TEST(WireOrder, ConvoyTradeBuildingAndSeatKinds) {
  const std::vector<Row> rows = {
      {"pawn goods from a convoy: its number as a string",
       o::Kind{k::MovePawnGoods{Mkt{4}, 3u, Good{1}, 2.5}},
       R"({"type":"movePawnGoods","market":4,"convoy":"3","good":"firewood","qty":2.5})"},
      {"pawn goods with no convoy", o::Kind{k::MovePawnGoods{Mkt{0}, std::nullopt, Good{0}, 1.0}},
       R"({"type":"movePawnGoods","market":0,"good":"copper","qty":1.0})"},
      {"a pawnshop is built by a plain build",
       o::Kind{k::Build{o::Building::Pawnshop, Mkt{2}, std::nullopt}},
       R"({"type":"build","kind":"pawnshop","market":2})"},
      {"a workshop build names its workshop",
       o::Kind{k::Build{o::Building::Workshop, Mkt{2}, std::uint16_t{0}}},
       R"({"type":"build","kind":"workshop","market":2,"workshop":"smithy"})"},
      {"a leased branch", o::Kind{k::Build{o::Building::LeasedBranch, Mkt{1}, std::nullopt}},
       R"({"type":"build","kind":"leasedBranch","market":1})"},
      {"a new convoy without units", o::Kind{k::NewConvoy{Mkt{3}, 7u, std::nullopt}},
       R"({"type":"newConvoy","market":3,"leader":"lin-n7"})"},
      {"units keep a non-finite count as null",
       o::Kind{k::NewConvoy{Mkt{3}, kKin3, o::Units{1.0, 0.0, kInf, 2.0}}},
       R"({"type":"newConvoy","market":3,"leader":"lin-k3","units":{"boat":1.0,"cart":0.0,"ship":null,"pack":2.0}})"},
      {"a licence with no node", o::Kind{k::Licence{12u, std::nullopt}},
       R"({"type":"licence","convoy":"lin-c12"})"},
      {"a licence at node 0", o::Kind{k::Licence{12u, Mkt{0}}},
       R"({"type":"licence","convoy":"lin-c12","node":0})"},
      {"haggling with no asks",
       o::Kind{k::Haggle{1u, Mkt{2}, Good{0}, o::HaggleSide::Sell, {}, true}},
       R"({"type":"haggle","convoy":"lin-c1","market":2,"good":"copper","side":"sell","asks":[],"accept":true})"},
      {"a non-finite ask stays as a null element",
       o::Kind{k::Haggle{1u, Mkt{2}, Good{1}, o::HaggleSide::Buy, {3.0, kNaN, 0.25}, false}},
       R"({"type":"haggle","convoy":"lin-c1","market":2,"good":"firewood","side":"buy","asks":[3.0,null,0.25],"accept":false})"},
      {"border buy", o::Kind{k::BorderBuy{5u, Mkt{1}, Mkt{0}, Good{0}, 10.0, 0.5}},
       R"({"type":"borderBuy","convoy":"lin-c5","market":1,"partner":"bianjing","good":"copper","qty":10.0,"limit":0.5})"},
      {"border sell differs only in type; a non-finite limit is dropped",
       o::Kind{k::BorderSell{5u, Mkt{1}, Mkt{0}, Good{0}, 10.0, kInf}},
       R"({"type":"borderSell","convoy":"lin-c5","market":1,"partner":"bianjing","good":"copper","qty":10.0})"},
      {"move the seat", o::Kind{k::MoveSeat{Mkt{9}}}, R"({"type":"moveSeat","market":9})"},
  };
  check_rows(rows);
}

TEST(WireOrder, MoneyKinds) {
  const std::vector<Row> rows = {
      {"borrow with no market", o::Kind{k::Borrow{100.0, std::nullopt}},
       R"({"type":"borrow","amount":100.0})"},
      {"a set market 0 is kept", o::Kind{k::Borrow{100.0, Mkt{0}}},
       R"({"type":"borrow","amount":100.0,"market":0})"},
      {"repay a loan of the house", o::Kind{k::Repay{4u, 50.0}},
       R"({"type":"repay","loan":"lin-l4","amount":50.0})"},
      {"repay the trade bureau", o::Kind{k::ShiyiRepay{4u, 50.0}},
       R"({"type":"shiyiRepay","loan":"lin-s4","amount":50.0})"},
      {"a deposit of no number keeps only its type", o::Kind{k::Deposit{kNaN}},
       R"({"type":"deposit"})"},
      {"withdraw a deposit", o::Kind{k::WithdrawDeposit{1.5}},
       R"({"type":"withdrawDeposit","amount":1.5})"},
      {"fund a pawnshop", o::Kind{k::FundPawnshop{Mkt{2}, 30.0}},
       R"({"type":"fundPawnshop","market":2,"amount":30.0})"},
      {"draw from a pawnshop", o::Kind{k::DrawPawnshop{Mkt{2}, 30.0}},
       R"({"type":"drawPawnshop","market":2,"amount":30.0})"},
      {"borrow from the trade bureau", o::Kind{k::ShiyiLoan{Mkt{3}, 20.0}},
       R"({"type":"shiyiLoan","market":3,"amount":20.0})"},
      {"exchange writes money areas as numbers",
       o::Kind{k::Exchange{sim::ids::Area{1}, sim::ids::Area{0}, 8.0}},
       R"({"type":"exchange","from":1,"to":0,"amount":8.0})"},
      {"a sea loan taken", o::Kind{k::SeaBorrow{2u, 9.0}},
       R"({"type":"seaBorrow","convoy":"lin-c2","amount":9.0})"},
      {"a sea loan given", o::Kind{k::SeaLend{Mkt{5}, 9.0}},
       R"({"type":"seaLend","market":5,"amount":9.0})"},
      {"load coin", o::Kind{k::LoadCoin{2u, 7.0}},
       R"({"type":"loadCoin","convoy":"lin-c2","amount":7.0})"},
      {"unload coin carries no amount", o::Kind{k::UnloadCoin{2u}},
       R"({"type":"unloadCoin","convoy":"lin-c2"})"},
      {"buy with coin; a non-finite price between members is dropped",
       o::Kind{k::CoinBuy{2u, Mkt{1}, Good{1}, kNaN, 3.0}},
       R"({"type":"coinBuy","convoy":"lin-c2","market":1,"good":"firewood","maxPrice":3.0})"},
  };
  check_rows(rows);
}

TEST(WireOrder, SwitchPriorityAgentAndChoiceKinds) {
  const std::vector<Row> rows = {
      {"a system switch with no number",
       o::Kind{k::SetSwitch{o::switches::System{o::System::Trade}, std::nullopt, true}},
       R"({"type":"setSwitch","switch":"trade","auto":true})"},
      {"a system switch keeps a number as a convoy id",
       o::Kind{k::SetSwitch{o::switches::System{o::System::State}, 2u, false}},
       R"({"type":"setSwitch","switch":"state","id":"lin-c2","auto":false})"},
      {"a workshop switch", o::Kind{k::SetSwitch{o::switches::Workshop{}, 2u, true}},
       R"({"type":"setSwitch","switch":"workshop","id":"lin-w2","auto":true})"},
      {"a convoy switch", o::Kind{k::SetSwitch{o::switches::Convoy{}, 2u, false}},
       R"({"type":"setSwitch","switch":"convoy","id":"lin-c2","auto":false})"},
      {"priorities keep their nested nulls and empty lists",
       o::Kind{k::SetPriorities{
           o::Priorities{o::Posture::Safe, std::nullopt, std::nullopt, std::nullopt, {}, {}}}},
       R"({"type":"setPriorities","priorities":{"posture":"safe","reserve":null,"share":{"trade":null,"workshops":null},"avoid":{"goods":[],"provinces":[]}}})"},
      {"priorities with every value; a non-finite share stays null",
       o::Kind{k::SetPriorities{
           o::Priorities{o::Posture::Grow, 500.0, 0.5, kNaN, {Good{1}, Good{0}}, {0, 1}}}},
       R"({"type":"setPriorities","priorities":{"posture":"grow","reserve":500.0,"share":{"trade":0.5,"workshops":null},"avoid":{"goods":["firewood","copper"],"provinces":["bianjing","chenliu"]}}})"},
      {"an agent with no systems", o::Kind{k::SetAgent{{}}}, R"({"type":"setAgent","systems":[]})"},
      {"an agent's systems by name, in order",
       o::Kind{k::SetAgent{{o::System::Household, o::System::Trade, o::System::Household}}},
       R"({"type":"setAgent","systems":["household","trade","household"]})"},
      {"choice 0", o::Kind{k::Choose{17u, 0u}}, R"({"type":"choose","event":"e17","choice":0})"},
      {"a negative choice", o::Kind{k::Choose{17u, 0xFFFF'FFFFu}},
       R"({"type":"choose","event":"e17","choice":-1})"},
      {"the largest choice short of negative", o::Kind{k::Choose{0u, 0xFFFF'FFFEu}},
       R"({"type":"choose","event":"e0","choice":4294967294})"},
  };
  check_rows(rows);
}

TEST(WireOrder, ContractVoucherServiceAndMarriageKinds) {
  const std::vector<Row> rows = {
      {"accept a contract for no convoy", o::Kind{k::AcceptContract{8u, std::nullopt}},
       R"({"type":"acceptContract","offer":"o8"})"},
      {"accept a contract for a convoy", o::Kind{k::AcceptContract{8u, 1u}},
       R"({"type":"acceptContract","offer":"o8","convoy":"lin-c1"})"},
      {"redeem into a pawnshop ends with its target",
       o::Kind{k::Redeem{1, 2.0, Mkt{3}, o::TradeTarget::Pawnshop, std::nullopt}},
       R"({"type":"redeem","voucher":"tea","n":2.0,"market":3,"target":"pawnshop"})"},
      {"redeem into a convoy ends with the convoy",
       o::Kind{k::Redeem{0, 2.0, Mkt{3}, o::TradeTarget::Convoy, 6u}},
       R"({"type":"redeem","voucher":"salt","n":2.0,"market":3,"target":"convoy","convoy":"lin-c6"})"},
      {"sell vouchers", o::Kind{k::SellVoucher{0, 1.0}},
       R"({"type":"sellVoucher","voucher":"salt","n":1.0})"},
      {"buy vouchers; a non-finite count is dropped", o::Kind{k::BuyVoucher{1, kInf}},
       R"({"type":"buyVoucher","voucher":"tea"})"},
      {"marry", o::Kind{k::Marry{kKin3, o::MatchRank::Gentry}},
       R"({"type":"marry","kin":"lin-k3","rank":"gentry"})"},
      {"answer a proposal", o::Kind{k::AnswerProposal{11u, false}},
       R"({"type":"answerProposal","proposal":"p11","accept":false})"},
      {"catch a son-in-law", o::Kind{k::CatchSonInLaw{kKin3}},
       R"({"type":"catchSonInLaw","kin":"lin-k3"})"},
      {"serve without naming kin", o::Kind{k::AnswerDraft{o::DraftAnswer::Serve, std::nullopt}},
       R"({"type":"answerDraft","answer":"serve"})"},
      {"send a substitute", o::Kind{k::AnswerDraft{o::DraftAnswer::Substitute, kKin3}},
       R"({"type":"answerDraft","answer":"substitute","kin":"lin-k3"})"},
      {"a tea-and-horse offer always names its convoy", o::Kind{k::AcceptChama{8u, 0u, Mkt{4}}},
       R"({"type":"acceptChama","offer":"o8","convoy":"lin-c0","market":4})"},
  };
  check_rows(rows);
}

// An order read from a save may hold an index the era does not have: it writes null
// (dropped at the top) instead of stopping the game.
TEST(WireOrder, IndicesTheWorldDoesNotHaveWriteNull) {
  const std::vector<Row> rows = {
      {"a good", o::Kind{k::MovePawnGoods{Mkt{0}, std::nullopt, Good{9999}, 1.0}},
       R"({"type":"movePawnGoods","market":0,"qty":1.0})"},
      {"a workshop", o::Kind{k::Build{o::Building::Workshop, Mkt{2}, std::uint16_t{9999}}},
       R"({"type":"build","kind":"workshop","market":2})"},
      {"a partner province", o::Kind{k::BorderBuy{5u, Mkt{1}, Mkt{9999}, Good{0}, 1.0, 2.0}},
       R"({"type":"borderBuy","convoy":"lin-c5","market":1,"good":"copper","qty":1.0,"limit":2.0})"},
      {"a voucher kind", o::Kind{k::SellVoucher{2, 1.0}}, R"({"type":"sellVoucher","n":1.0})"},
      {"avoided goods and provinces stay as null elements",
       o::Kind{k::SetPriorities{
           o::Priorities{o::Posture::Steady, 1.0, 0.5, 0.5, {Good{0}, Good{9999}}, {9999}}}},
       R"({"type":"setPriorities","priorities":{"posture":"steady","reserve":1.0,"share":{"trade":0.5,"workshops":0.5},"avoid":{"goods":["copper",null],"provinces":[null]}}})"},
      {"an offer's good",
       o::Kind{k::SendLetter{
           sim::shops::owner::Played{sim::ids::HouseIx{1}}, std::nullopt, std::nullopt,
           o::OfferSpec{std::nullopt,
                        o::offer_terms::Sale{Mkt{2}, Good{9999}, 5.0, 1.0, std::nullopt}}}},
       R"({"type":"sendLetter","to":"wu","offer":{"kind":"sale","market":2,"qty":5.0,"price":1.0}})"},
  };
  check_rows(rows);
}

TEST(WireOrder, ProposalsNameTheOtherHome) {
  using sim::shops::owner::Played;
  const std::uint32_t wu_kin2 = 0x8000'0000u | (1u << 8) | 2u;
  const std::vector<Row> rows = {
      {"to another house: its tag, and the spouse a man of that house",
       o::Kind{k::Propose{kKin3, Played{sim::ids::HouseIx{1}}, 7u}},
       R"({"type":"propose","kin":"lin-k3","house":"wu","spouse":"wu-n7"})"},
      {"the spouse a kin of that house",
       o::Kind{k::Propose{kKin3, Played{sim::ids::HouseIx{1}}, wu_kin2}},
       R"({"type":"propose","kin":"lin-k3","house":"wu","spouse":"wu-k2"})"},
      {"to a merchant household the merchants' tables do not name",
       o::Kind{k::Propose{kKin3, sim::shops::owner::Merchant{sim::ids::Id{4, 1}}, 5u}},
       R"({"type":"propose","kin":"lin-k3","house":"a?","spouse":"a?-n5"})"},
      // Read from a save, an order may name a house the state does not hold.
      {"a house the state does not hold",
       o::Kind{k::Propose{kKin3, Played{sim::ids::HouseIx{9}}, 7u}},
       R"({"type":"propose","kin":"lin-k3","house":"?","spouse":"?-n7"})"},
  };
  check_rows(rows);
}

o::Kind blank(std::size_t tag) { return sim::testing::blank_kind(tag); }

constexpr std::array<std::size_t, 26> kHouseViewTags{0,  1,  2,  3,   4,   7,   8,   11, 12,
                                                     15, 17, 25, 54,  80,  81,  82,  92, 93,
                                                     94, 95, 96, 100, 101, 102, 105, 107};
bool in_house_view(std::size_t tag) {
  return std::find(kHouseViewTags.begin(), kHouseViewTags.end(), tag) != kHouseViewTags.end();
}

TEST(WireOrderFrame, ClosingMembersFollowTheKindsInOrder) {
  struct Case {
    std::optional<o::By> by;
    std::optional<o::System> system;
    std::optional<std::string> note;
    const char* json;
  };
  const Case cases[] = {
      {std::nullopt, std::nullopt, std::nullopt, R"({"type":"deposit","amount":1.0})"},
      {o::By::Player, o::System::Trade, "rule-1",
       R"({"type":"deposit","amount":1.0,"source":"player","system":"trade","rule":"rule-1"})"},
      {o::By::Auto, o::System::Workshops, std::nullopt,
       R"({"type":"deposit","amount":1.0,"source":"auto","system":"workshops"})"},
      {o::By::Agent, std::nullopt, "",
       R"({"type":"deposit","amount":1.0,"source":"agent","rule":""})"},
      {o::By::Plan, o::System::Finance, std::nullopt,
       R"({"type":"deposit","amount":1.0,"source":"plan","system":"finance"})"},
      {std::nullopt, o::System::Kin, std::nullopt,
       R"({"type":"deposit","amount":1.0,"system":"kin"})"},
      {std::nullopt, o::System::Household, "r",
       R"({"type":"deposit","amount":1.0,"system":"household","rule":"r"})"},
      {std::nullopt, o::System::State, std::nullopt,
       R"({"type":"deposit","amount":1.0,"system":"state"})"},
  };
  const Houses& f = houses();
  for (const Case& c : cases)
    EXPECT_EQ(encode(f.state, f.lin(), order(o::Kind{k::Deposit{1.0}}, c.by, c.system, c.note)),
              c.json);
  // A dropped last member leaves the closing members right after "type".
  EXPECT_EQ(
      encode(f.state, f.lin(), order(o::Kind{k::Deposit{kNaN}}, o::By::Plan, std::nullopt, "x")),
      R"({"type":"deposit","source":"plan","rule":"x"})");
}

TEST(WireOrderFrame, EveryKindLeadsWithTypeAndEndsWithTheClosingMembers) {
  const Houses& f = houses();
  for (std::size_t tag = 0; tag < o::kKinds; ++tag) {
    if (in_house_view(tag) || tag == 52) continue;
    const o::Kind kind = blank(tag);
    const boost::json::value v =
        wire::order_json(world(), f.state, f.lin(), order(kind, o::By::Agent, o::System::Kin, "r"));
    ASSERT_TRUE(v.is_object()) << tag;
    const auto& obj = v.get_object();
    ASSERT_GE(obj.size(), 4u) << tag;
    const auto key = [&](std::size_t i) { return std::string((obj.begin() + i)->key()); };
    EXPECT_EQ(key(0), "type") << tag;
    const std::string type(obj.at("type").as_string());
    EXPECT_EQ(type, tag == 6 ? "build" : std::string(kind.type_name())) << tag;
    EXPECT_EQ(key(obj.size() - 3), "source") << tag;
    EXPECT_EQ(key(obj.size() - 2), "system") << tag;
    EXPECT_EQ(key(obj.size() - 1), "rule") << tag;
    for (const auto& kv : obj) EXPECT_FALSE(kv.value().is_null()) << tag << " " << kv.key();
  }
}

TEST(WireOrderFrame, TheHouseViewsKindsAreItsAnswerUnchanged) {
  const Houses& f = houses();
  for (std::size_t tag : kHouseViewTags) {
    const o::Order ord = order(blank(tag), o::By::Player, o::System::Trade, "r");
    EXPECT_EQ(sim::json::to_text(wire::order_json(world(), f.state, f.lin(), ord)),
              sim::json::to_text(sim::house::view::order_ts(world(), f.state, f.lin(), ord)))
        << tag;
  }
}

TEST(WireOrderFrame, TheHouseIsFoundByItsTag) {
  sim::state::State s;
  s.houses.list = {house_named("lin"), house_named("wu"), house_named("wu"), house_named("Wu")};
  struct Case {
    const char* tag;
    std::uint16_t index;
  };
  const Case cases[] = {{"lin", 0}, {"wu", 1}, {"Wu", 3}, {"zhao", 0}, {"", 0}, {"wu ", 0}};
  for (const Case& c : cases)
    EXPECT_EQ(wire::house_index(s, house_named(c.tag)).v, c.index) << c.tag;
  EXPECT_EQ(wire::house_index(sim::state::State{}, house_named("lin")).v, 0);

  // A house the state does not hold leads its own ids, and its men are matched as the
  // first house's.
  const sim::house::House zhao = house_named("zhao");
  EXPECT_EQ(encode(s, zhao, order(o::Kind{k::Licence{1u, std::nullopt}})),
            R"({"type":"licence","convoy":"zhao-c1"})");
  EXPECT_EQ(encode(s, zhao, order(o::Kind{k::NewConvoy{Mkt{0}, 7u, std::nullopt}})),
            R"({"type":"newConvoy","market":0,"leader":"lin-n7"})");
  EXPECT_EQ(encode(s, s.houses.list[2], order(o::Kind{k::NewConvoy{Mkt{0}, 7u, std::nullopt}})),
            R"({"type":"newConvoy","market":0,"leader":"wu-n7"})");
  // With no house at all, the men are the given house's own.
  EXPECT_EQ(
      encode(sim::state::State{}, zhao, order(o::Kind{k::NewConvoy{Mkt{0}, 7u, std::nullopt}})),
      R"({"type":"newConvoy","market":0,"leader":"zhao-n7"})");
}

TEST(WireOrderFrame, APatchIsClosedOnlyWhenItIsAnObject) {
  struct Case {
    const char* patch;
    const char* json;
  };
  const Case cases[] = {
      {R"({"a":null,"b":[null],"c":1})",
       R"({"b":[null],"c":1,"type":"patchPlan","source":"player","system":"kin","rule":"r"})"},
      {R"({"type":"x","b":2})",
       R"({"type":"patchPlan","b":2,"source":"player","system":"kin","rule":"r"})"},
      {"[1,null]", "[1,null]"},
      {"not json", "null"},
  };
  const Houses& f = houses();
  for (const Case& c : cases)
    EXPECT_EQ(encode(f.state, f.lin(),
                     order(o::Kind{k::PatchPlan{c.patch}}, o::By::Player, o::System::Kin, "r")),
              c.json)
        << c.patch;
}

TEST(WireOrderFrame, RollsKeepEveryDigit) {
  std::vector<sim::state::Roll> list;
  EXPECT_EQ(sim::json::to_text(wire::rolls(list)), "[]");
  list.push_back({-3, (std::uint64_t{1} << 53) + 1, 99});
  list.push_back({0, 0, 1});
  list.push_back({12, UINT64_MAX, 2});
  EXPECT_EQ(sim::json::to_text(wire::rolls(list)),
            R"([{"day":-3,"number":"9007199254740993"},{"day":0,"number":"0"},)"
            R"({"day":12,"number":"18446744073709551615"}])");
}

TEST(WireOrderFrame, SystemListsByName) {
  const auto text = [](std::vector<std::uint8_t> ids) {
    return sim::json::to_text(wire::systems_json(ids));
  };
  EXPECT_EQ(text({}), "[]");
  EXPECT_EQ(text({2, 0}), R"(["finance","trade"])");
  EXPECT_EQ(text({5, 4, 3, 1, 1}), R"(["state","household","kin","workshops","workshops"])");
  EXPECT_EQ(text({6, 255}), "[null,null]");
}

TEST(WireOrder, LettersAndTheirOffers) {
  namespace t = sim::orders::offer_terms;
  const auto letter = [](std::optional<o::OfferSpec> spec) {
    return o::Kind{k::SendLetter{sim::shops::owner::Played{sim::ids::HouseIx{1}}, std::nullopt,
                                 std::nullopt, std::move(spec)}};
  };
  const auto with = [&](o::OfferTerms terms, std::optional<double> term = std::nullopt) {
    return letter(o::OfferSpec{term, std::move(terms)});
  };
  const std::vector<Row> rows = {
      {"a bare letter", letter(std::nullopt), R"({"type":"sendLetter","to":"wu"})"},
      {"a letter with text that replies",
       o::Kind{k::SendLetter{sim::shops::owner::Played{sim::ids::HouseIx{0}}, "well met \"friend\"",
                             9u, std::nullopt}},
       R"({"type":"sendLetter","to":"lin","text":"well met \"friend\"","replyTo":"l9"})"},
      {"a payment with no side", with(t::Payment{12.0, std::nullopt}),
       R"({"type":"sendLetter","to":"wu","offer":{"kind":"payment","amount":12.0}})"},
      {"a payment: term comes last", with(t::Payment{12.0, o::OfferSide::You}, 30.0),
       R"({"type":"sendLetter","to":"wu","offer":{"kind":"payment","amount":12.0,"payer":"you","term":30.0}})"},
      {"a non-finite term is removed inside the offer",
       with(t::Payment{12.0, o::OfferSide::Me}, kNaN),
       R"({"type":"sendLetter","to":"wu","offer":{"kind":"payment","amount":12.0,"payer":"me"}})"},
      {"a sale", with(t::Sale{Mkt{2}, Good{1}, 5.0, 1.25, o::OfferSide::Me}),
       R"({"type":"sendLetter","to":"wu","offer":{"kind":"sale","market":2,"good":"firewood","qty":5.0,"price":1.25,"seller":"me"}})"},
      {"a loan", with(t::Loan{100.0, 0.02, 6.0, o::OfferSide::You}),
       R"({"type":"sendLetter","to":"wu","offer":{"kind":"loan","amount":100.0,"rate":0.02,"months":6.0,"lender":"you"}})"},
      {"a partnership: the convoy a bare number",
       with(t::Partnership{7u, Good{0}, Mkt{1}, Mkt{2}, 10.0, 2.0, 3.5, 0.5, 20.0}),
       R"({"type":"sendLetter","to":"wu","offer":{"kind":"partnership","convoy":7,"good":"copper","buyAt":1,"sellAt":2,"qty":10.0,"maxPrice":2.0,"minPrice":3.5}})"},
      {"a venture with no minimum and no days still writes its guarantee",
       with(t::Venture{7u, Good{0}, Mkt{1}, Mkt{2}, 10.0, 2.0, std::nullopt, 0.5, std::nullopt,
                       false}),
       R"({"type":"sendLetter","to":"wu","offer":{"kind":"venture","convoy":7,"good":"copper","buyAt":1,"sellAt":2,"qty":10.0,"maxPrice":2.0,"share":0.5,"guarantee":false}})"},
      {"a full venture",
       with(t::Venture{7u, Good{0}, Mkt{1}, Mkt{2}, 10.0, 2.0, 1.0, 0.5, 40.0, true}, 5.0),
       R"({"type":"sendLetter","to":"wu","offer":{"kind":"venture","convoy":7,"good":"copper","buyAt":1,"sellAt":2,"qty":10.0,"maxPrice":2.0,"minPrice":1.0,"share":0.5,"days":40.0,"guarantee":true,"term":5.0}})"},
      {"cargo space", with(t::Space{3u, Good{1}, 4.0, Mkt{6}, 0.75, std::nullopt}),
       R"({"type":"sendLetter","to":"wu","offer":{"kind":"space","convoy":3,"good":"firewood","qty":4.0,"to":6,"freight":0.75}})"},
      {"a farm share", with(t::FarmShare{Mkt{2}, 0.25}, 10.0),
       R"({"type":"sendLetter","to":"wu","offer":{"kind":"farmShare","market":2,"share":0.25,"term":10.0}})"},
      {"a guarantee", with(t::Guarantee{50.0, 12.0, o::OfferSide::Me}),
       R"({"type":"sendLetter","to":"wu","offer":{"kind":"guarantee","amount":50.0,"months":12.0,"guarantor":"me"}})"},
      {"a placement", with(t::Placement{kInf}),
       R"({"type":"sendLetter","to":"wu","offer":{"kind":"placement"}})"},
      {"answer an offer", o::Kind{k::AnswerOffer{7u, true}},
       R"({"type":"answerOffer","letter":"l7","accept":true})"},
  };
  check_rows(rows);
}

}  // namespace t_wire_order
