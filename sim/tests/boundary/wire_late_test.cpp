// The members of the later order kinds as the encoder's hook writes them, nulls still in
// place for the frame to drop; the patch of a "patchPlan" order; and the hook's refusal
// of every kind that is not its own.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <boost/json.hpp>

#include "boundary/wire/late.hpp"
#include "house/kin_rec.hpp"
#include "house_rec.hpp"
#include "json/write.hpp"
#include "orders/kind_rec.hpp"
#include "../orders/sample_kinds.hpp"
#include "../sample_world.hpp"
#include "state.hpp"

namespace t_wire_late {

using sim::ids::Good;
using sim::ids::HouseIx;
using sim::ids::Mkt;
using sim::orders::Kind;
namespace k = sim::orders::kind;
namespace bj = boost::json;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A good of the sample era by its id.
Good good(std::string_view id) { return sim::testing::sample_good(id); }
Good rice() { return good("rice"); }
Good wheat() { return good("wheat"); }
Good tea() { return good("tea"); }

constexpr std::uint32_t kin_id(std::uint16_t house, std::uint8_t ordinal) {
  return sim::house::kin::kin_id(HouseIx{house}, ordinal);
}

// Two houses, "lin" and "zhou"; orders are given by "lin", the house at index 0.
struct Houses {
  sim::state::State state{};
  Houses() {
    for (const char* tag : {"lin", "zhou"}) {
      sim::house::House h{};
      h.id = tag;
      state.houses.list.push_back(std::move(h));
    }
  }
  sim::boundary::wire::Ctx ctx() const {
    return {sim::testing::sample_world(), state, state.houses.list[0], HouseIx{0}};
  }
};

// The object the hook leaves after the frame's "type".
std::string members(const Houses& f, const Kind& kind) {
  bj::object out;
  out.emplace("type", bj::string_view(kind.type_name()));
  EXPECT_TRUE(sim::boundary::wire::late_members(f.ctx(), kind, out)) << kind.type_name();
  return sim::json::to_text(out);
}

struct Case {
  const char* what;
  Kind kind;
  const char* json;
};

void check(const std::vector<Case>& cases) {
  const Houses f;
  for (const Case& c : cases) EXPECT_EQ(members(f, c.kind), c.json) << c.what;
}

TEST(WireLate, FirmHandsCapitalAndAgents) {
  namespace hp = sim::orders::hire_pay;
  namespace post = sim::orders::hire_post;
  using sim::orders::RemedyHow;
  check({
      {"hire on share terms for a convoy",
       {k::Hire{Mkt{3}, post::Convoy{4}, hp::Share{0.25}, 12.5, 6, "p-1"}},
       R"({"type":"hire","market":3,"pay":"share","share":0.25,"wage":12.5,"months":6.0,"candidate":"p-1","convoy":"lin-c4"})"},
      {"hire on pawn terms for a branch", {k::Hire{Mkt{3}, post::Branch{Mkt{8}}, hp::Pawn{40}, {}, {}, {}}},
       R"({"type":"hire","market":3,"pay":"pawn","payment":40.0,"wage":null,"months":null,"candidate":null,"branch":8})"},
      {"hire on wages with no post", {k::Hire{Mkt{3}, {}, hp::Wage{}, kNaN, {}, {}}},
       R"({"type":"hire","market":3,"pay":"wage","wage":null,"months":null,"candidate":null})"},
      {"hire on docked pay", {k::Hire{Mkt{0}, {}, hp::Docked{}, {}, 2, {}}},
       R"({"type":"hire","market":0,"pay":"docked","wage":null,"months":2.0,"candidate":null})"},
      {"hire on a share that is not finite", {k::Hire{Mkt{0}, {}, hp::Share{kInf}, {}, {}, {}}},
       R"({"type":"hire","market":0,"pay":"share","share":null,"wage":null,"months":null,"candidate":null})"},
      {"remedy: dock", {k::Remedy{7, RemedyHow::Dock}}, R"({"type":"remedy","hand":"lin-n7","how":"dock"})"},
      {"remedy: dismiss", {k::Remedy{7, RemedyHow::Dismiss}}, R"({"type":"remedy","hand":"lin-n7","how":"dismiss"})"},
      {"remedy: guarantor", {k::Remedy{7, RemedyHow::Guarantor}},
       R"({"type":"remedy","hand":"lin-n7","how":"guarantor"})"},
      {"remedy: court", {k::Remedy{kin_id(1, 2), RemedyHow::Court}},
       R"({"type":"remedy","hand":"zhou-k2","how":"court"})"},
      {"takeCapital with nothing set", {k::TakeCapital{500, {}, {}, {}}},
       R"({"type":"takeCapital","amount":500.0,"months":null,"share":null,"market":null})"},
      {"takeCapital with everything set", {k::TakeCapital{500, 12, 0.5, Mkt{2}}},
       R"({"type":"takeCapital","amount":500.0,"months":12.0,"share":0.5,"market":2})"},
      {"advance at a price not finite", {k::Advance{Mkt{2}, tea(), 10, kNaN, 3}},
       R"({"type":"advance","market":2,"good":"tea","qty":10.0,"price":null,"months":3.0})"},
      {"placeAgent", {k::PlaceAgent{Mkt{2}, 1000}}, R"({"type":"placeAgent","market":2,"amount":1000.0})"},
      {"recallAgent", {k::RecallAgent{7}}, R"({"type":"recallAgent","agent":"agent-7"})"},
      {"reckonAgent", {k::ReckonAgent{4294967295u}}, R"({"type":"reckonAgent","agent":"agent-4294967295"})"},
  });
}

TEST(WireLate, LandRoomsAndFarms) {
  check({
      {"buyLand", {k::BuyLand{Mkt{2}, 30, false, 5}},
       R"({"type":"buyLand","market":2,"amount":30.0,"maxYears":5.0})"},
      {"buyGarden without a year limit", {k::BuyLand{Mkt{2}, 30, true, {}}},
       R"({"type":"buyGarden","market":2,"amount":30.0,"maxYears":null})"},
      {"sellGarden", {k::SellLand{Mkt{2}, 1.5, true}}, R"({"type":"sellGarden","market":2,"amount":1.5})"},
      {"sellLand", {k::SellLand{Mkt{2}, 1.5, false}}, R"({"type":"sellLand","market":2,"amount":1.5})"},
      {"rent without bays", {k::Rent{Mkt{1}, {}}}, R"({"type":"rent","market":1,"jian":null})"},
      {"rent", {k::Rent{Mkt{1}, 2}}, R"({"type":"rent","market":1,"jian":2.0})"},
      {"endLease", {k::EndLease{Mkt{1}}}, R"({"type":"endLease","market":1})"},
      {"letWarehouse", {k::LetWarehouse{Mkt{1}, 0.5}}, R"({"type":"letWarehouse","market":1,"jian":0.5})"},
      {"bidFarm of whole places", {k::BidFarm{Mkt{4}, 3, 120}},
       R"({"type":"bidFarm","market":4,"places":3.0,"bid":120.0})"},
  });
}

TEST(WireLate, HouseholdAndKin) {
  namespace rt = sim::orders::rear_to;
  namespace mentor = sim::orders::mentor;
  const std::uint32_t son = kin_id(0, 3);
  check({
      {"audit", {k::Audit{son}}, R"({"type":"audit","kin":"lin-k3"})"},
      {"adopt", {k::Adopt{son}}, R"({"type":"adopt","kin":"lin-k3"})"},
      {"enterLiaoExam", {k::EnterLiaoExam{son}}, R"({"type":"enterLiaoExam","kin":"lin-k3"})"},
      {"enterXiaSchool", {k::EnterXiaSchool{son}}, R"({"type":"enterXiaSchool","kin":"lin-k3"})"},
      {"buyRank", {k::BuyRank{son, "rank-9"}}, R"({"type":"buyRank","kin":"lin-k3","rank":"rank-9"})"},
      {"drawDowry", {k::DrawDowry{kin_id(0, 4), 200}}, R"({"type":"drawDowry","kin":"lin-k4","amount":200.0})"},
      {"tutor without a person", {k::Tutor{}}, R"({"type":"tutor","person":null})"},
      {"tutor", {k::Tutor{"t-3"}}, R"({"type":"tutor","person":"t-3"})"},
      {"rear beside a man of the house", {k::Rear{son, rt::Beside{mentor::Man{kin_id(1, 1)}}}},
       R"({"type":"rear","kin":"lin-k3","to":{"type":"beside","man":"zhou-k1"}})"},
      {"rear beside a merchant's man", {k::Rear{son, rt::Beside{mentor::Agent{3, 70000}}}},
       R"({"type":"rear","kin":"lin-k3","to":{"type":"beside","man":"agent:3:70000"}})"},
      {"rear to study", {k::Rear{son, rt::Study{}}}, R"({"type":"rear","kin":"lin-k3","to":{"type":"study"}})"},
      {"rear to nothing", {k::Rear{son, rt::None{}}}, R"({"type":"rear","kin":"lin-k3","to":{"type":"none"}})"},
  });
}

TEST(WireLate, LeasesBarterContractsAndCustody) {
  check({
      {"signXingqingLease", {k::SignXingqingLease{}}, R"({"type":"signXingqingLease"})"},
      {"signXingqingLease with a co-signer", {k::SignXingqingLeaseWithKin{kin_id(0, 2)}},
       R"({"type":"signXingqingLease","coSigner":"lin-k2"})"},
      {"payXingqingRent", {k::PayXingqingRent{3}}, R"({"type":"payXingqingRent","convoy":"lin-c3"})"},
      {"payXingqingRent of a term lease signed on a negative day", {k::PayXingqingTermRent{3, -45}},
       R"({"type":"payXingqingRent","convoy":"lin-c3","signedDay":-45})"},
      {"registerXingqingKin", {k::RegisterXingqingKin{kin_id(0, 2)}},
       R"({"type":"registerXingqingKin","kin":"lin-k2"})"},
      {"signXingqingSecondLease alone", {k::SignXingqingSecondLease{}},
       R"({"type":"signXingqingSecondLease","coSigner":null})"},
      {"signXingqingSecondLease with a co-signer", {k::SignXingqingSecondLease{11u}},
       R"({"type":"signXingqingSecondLease","coSigner":"lin-n11"})"},
      {"borderBarter", {k::BorderBarter{1, Mkt{5}, tea(), 10, wheat(), kNaN, 30}},
       R"({"type":"borderBarter","convoy":"lin-c1","market":5,"give":"tea","giveQty":10.0,"take":"wheat","takeQty":null,"maxPayment":30.0})"},
      {"serveContract", {k::ServeContract{8, 2}},
       R"({"type":"serveContract","contract":"lin-k8","convoy":"lin-c2"})"},
      {"leaveGoods", {k::LeaveGoods{2, Mkt{5}, "keeper-1", rice(), 4}},
       R"({"type":"leaveGoods","convoy":"lin-c2","market":5,"person":"keeper-1","good":"rice","qty":4.0})"},
      {"collectGoods", {k::CollectGoods{2, Mkt{5}, 17}},
       R"({"type":"collectGoods","convoy":"lin-c2","market":5,"lot":17})"},
      {"sellCustody", {k::SellCustody{17, 2.5}}, R"({"type":"sellCustody","lot":17,"minPrice":2.5})"},
      {"reportShortfall", {k::ReportShortfall{9}}, R"({"type":"reportShortfall","claim":9})"},
      {"acceptContract for part of an offer without a convoy", {k::AcceptContractPart{4, {}, 50}},
       R"({"type":"acceptContract","offer":"o4","convoy":null,"qty":50.0})"},
      {"acceptContract for part of an offer by a convoy", {k::AcceptContractPart{4, 6u, 50}},
       R"({"type":"acceptContract","offer":"o4","convoy":"lin-c6","qty":50.0})"},
  });
}

TEST(WireLate, PlansSituationsMissionsTaxesAndHandling) {
  using sim::twotax::broker::Terms;
  check({
      {"strikePatronLetter", {k::StrikePatronLetter{"official-2"}},
       R"({"type":"strikePatronLetter","official":"official-2"})"},
      {"setPlan keeps the plan's own nulls", {k::SetPlan{R"({"rules":[],"note":null,"n":1})"}},
       R"({"type":"setPlan","plan":{"rules":[],"note":null,"n":1}})"},
      {"setPlan of a text that is not JSON", {k::SetPlan{"{rules"}}, R"({"type":"setPlan","plan":null})"},
      {"situation", {k::Situation{"flood", "levee", "repair", {}}},
       R"({"type":"situation","situation":"flood","item":"levee","choice":"repair","reason":null})"},
      {"mission without choice or reason", {k::Mission{"aim-1", {}, {}}},
       R"({"type":"mission","item":"aim-1","choice":null,"reason":null})"},
      {"watchParty", {k::WatchParty{Mkt{3}, "p-8", false}},
       R"({"type":"watchParty","market":3,"person":"p-8","watch":false})"},
      {"useBroker without a broker", {k::UseBroker{Mkt{3}, {}}}, R"({"type":"useBroker","market":3,"person":null})"},
      {"holdTax", {k::HoldTax{true}}, R"({"type":"holdTax","hold":true})"},
      {"villageTax", {k::VillageTax{false}}, R"({"type":"villageTax","press":false})"},
      {"taxBroker off", {k::TaxBroker{Mkt{3}, Terms::Off}}, R"({"type":"taxBroker","market":3,"terms":"off"})"},
      {"taxBroker pay", {k::TaxBroker{Mkt{3}, Terms::Pay}}, R"({"type":"taxBroker","market":3,"terms":"pay"})"},
      {"taxBroker keep", {k::TaxBroker{Mkt{3}, Terms::Keep}}, R"({"type":"taxBroker","market":3,"terms":"keep"})"},
      {"takeAim without an heir", {k::TakeAim{"aim-2", {}}}, R"({"type":"takeAim","aim":"aim-2","heir":null})"},
      {"takeAim with an heir", {k::TakeAim{"aim-2", kin_id(0, 1)}},
       R"({"type":"takeAim","aim":"aim-2","heir":"lin-k1"})"},
      {"layDownAim", {k::LayDownAim{}}, R"({"type":"layDownAim"})"},
      {"setHandling at once", {k::SetHandling{{}, {}, sim::handling::Mode::AtOnce}},
       R"({"type":"setHandling","convoy":null,"market":null,"mode":"atOnce"})"},
      {"setHandling in sequence", {k::SetHandling{2u, Mkt{4}, sim::handling::Mode::Sequential}},
       R"({"type":"setHandling","convoy":"lin-c2","market":4,"mode":"sequential"})"},
  });
}

TEST(WireLate, PatchPlanGivesBackThePatchWithItsType) {
  const Houses f;
  struct P {
    const char* patch;
    const char* json;
  };
  const std::vector<P> cases{
      {R"({"rule":"r1","on":true})", R"({"rule":"r1","on":true,"type":"patchPlan"})"},
      // Nulls stay for the frame to drop; a "type" of its own keeps its place.
      {R"({"a":null,"type":"x","b":2})", R"({"a":null,"type":"patchPlan","b":2})"},
      {R"({})", R"({"type":"patchPlan"})"},
      {R"([1,{"type":2}])", R"([1,{"type":2}])"},
      {R"("text")", R"("text")"},
      {R"({"rule":)", "null"},
      {R"({"a":1} trailing)", "null"},
      {"", "null"},
  };
  for (const P& c : cases)
    EXPECT_EQ(sim::json::to_text(sim::boundary::wire::patch_plan(f.ctx(), Kind{k::PatchPlan{c.patch}})),
              c.json)
        << c.patch;
}

// The hook takes exactly the kinds of its share; every other kind it leaves untouched.
TEST(WireLate, TakesOnlyItsOwnKinds) {
  const std::set<std::size_t> late{50, 51, 53, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67,
                                   68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 83, 84, 85, 86,
                                   87, 88, 89, 90, 91, 97, 98, 99, 103, 104, 106, 108, 109, 110};
  const Houses f;
  for (std::size_t I = 0; I < sim::orders::kKinds; ++I) {
    const Kind kind = sim::testing::blank_kind(I);
    bj::object out;
    out.emplace("type", bj::string_view(kind.type_name()));
    const bool taken = sim::boundary::wire::late_members(f.ctx(), kind, out);
    EXPECT_EQ(taken, late.contains(I)) << I;
    if (!taken) {
      EXPECT_EQ(out.size(), 1u) << I;
    }
    EXPECT_EQ(out.begin()->key(), "type") << I;
  }
}

}  // namespace t_wire_late
