// The order kinds: tag, names, system and market of every kind, and the kinds whose
// answers depend on a field.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include <boost/json.hpp>

#include "orders.hpp"
#include "json/write.hpp"
#include "orders/saved.hpp"
#include "orders/kind_rec.hpp"
#include "orders_rec.hpp"
#include "sample_kinds.hpp"
#include "save/codec.hpp"

namespace t_orders_kind {

using sim::ids::Mkt;
using sim::orders::Kind;
namespace k = sim::orders::kind;

Kind blank(std::size_t tag) { return sim::testing::blank_kind(tag); }

// The variant's own name as the JSON value writes it: a bare string or the one key.
std::string json_name(const Kind& kind) {
  const boost::json::value v = sim::orders::saved::kind_value(kind);
  if (v.is_string()) return std::string(v.get_string());
  const auto& o = v.get_object();
  EXPECT_EQ(o.size(), 1u);
  return std::string(o.begin()->key());
}

struct Row {
  std::size_t tag;
  const char* variant;
  const char* wire;  // with every field at its default
  std::uint8_t system;
  bool market;  // names its `market` as the place it acts at
};

constexpr std::uint8_t TR = 0, WS = 1, FI = 2, KI = 3, HO = 4, ST = 5, NO = 6;

// Defaults: `Build` of a warehouse, `Sell` into a convoy, `Assign` to no post.
constexpr Row kRows[] = {
    {0, "Buy", "buy", TR, true},
    {1, "Sell", "sell", TR, true},
    {2, "Move", "move", TR, false},
    {3, "Store", "store", TR, true},
    {4, "Withdraw", "withdraw", TR, true},
    {5, "MovePawnGoods", "movePawnGoods", FI, true},
    {6, "Build", "build", TR, true},
    {7, "Upgrade", "upgrade", WS, false},
    {8, "CloseBranch", "closeBranch", KI, true},
    {9, "Borrow", "borrow", FI, false},
    {10, "Repay", "repay", FI, false},
    {11, "Assign", "assign", KI, false},
    {12, "BuyTransport", "buyTransport", TR, false},
    {13, "NewConvoy", "newConvoy", TR, true},
    {14, "Licence", "licence", TR, false},
    {15, "SetWorkshop", "setWorkshop", WS, false},
    {16, "Haggle", "haggle", TR, true},
    {17, "SetStanding", "setStanding", TR, false},
    {18, "SetSwitch", "setSwitch", NO, false},
    {19, "SetPriorities", "setPriorities", NO, false},
    {20, "SetAgent", "setAgent", NO, false},
    {21, "Choose", "choose", NO, false},
    {22, "Deposit", "deposit", FI, false},
    {23, "WithdrawDeposit", "withdrawDeposit", FI, false},
    {24, "AcceptContract", "acceptContract", ST, false},
    {25, "Ruzhong", "ruzhong", ST, true},
    {26, "Redeem", "redeem", ST, true},
    {27, "SellVoucher", "sellVoucher", ST, false},
    {28, "BuyVoucher", "buyVoucher", ST, false},
    {29, "Marry", "marry", HO, false},
    {30, "Propose", "propose", HO, false},
    {31, "AnswerProposal", "answerProposal", HO, false},
    {32, "CatchSonInLaw", "catchSonInLaw", HO, false},
    {33, "BorderBuy", "borderBuy", TR, true},
    {34, "BorderSell", "borderSell", TR, true},
    {35, "FundPawnshop", "fundPawnshop", FI, true},
    {36, "DrawPawnshop", "drawPawnshop", FI, true},
    {37, "ShiyiLoan", "shiyiLoan", FI, true},
    {38, "Exchange", "exchange", FI, false},
    {39, "MoveSeat", "moveSeat", HO, true},
    {40, "SeaBorrow", "seaBorrow", TR, false},
    {41, "SeaLend", "seaLend", FI, true},
    {42, "LoadCoin", "loadCoin", TR, false},
    {43, "UnloadCoin", "unloadCoin", TR, false},
    {44, "CoinBuy", "coinBuy", TR, true},
    {45, "AnswerDraft", "answerDraft", HO, false},
    {46, "ShiyiRepay", "shiyiRepay", FI, false},
    {47, "AcceptChama", "acceptChama", ST, true},
    {48, "SendLetter", "sendLetter", HO, false},
    {49, "AnswerOffer", "answerOffer", HO, false},
    {50, "StrikePatronLetter", "strikePatronLetter", HO, false},
    {51, "SetPlan", "setPlan", TR, false},
    {52, "PatchPlan", "patchPlan", TR, false},
    {53, "Audit", "audit", KI, false},
    {54, "MoveHidden", "moveHidden", TR, false},
    {55, "Hire", "hire", KI, false},
    {56, "Remedy", "remedy", KI, false},
    {57, "TakeCapital", "takeCapital", FI, false},
    {58, "BuyLand", "buyLand", FI, false},
    {59, "SellLand", "sellLand", FI, false},
    {60, "Rent", "rent", TR, false},
    {61, "EndLease", "endLease", TR, false},
    {62, "LetWarehouse", "letWarehouse", TR, false},
    {63, "Advance", "advance", TR, false},
    {64, "BidFarm", "bidFarm", ST, false},
    {65, "Adopt", "adopt", HO, false},
    {66, "BuyRank", "buyRank", HO, false},
    {67, "DrawDowry", "drawDowry", HO, false},
    {68, "Situation", "situation", HO, false},
    {69, "Mission", "mission", HO, false},
    {70, "SignXingqingLease", "signXingqingLease", FI, false},
    {71, "PayXingqingRent", "payXingqingRent", FI, false},
    {72, "RegisterXingqingKin", "registerXingqingKin", HO, false},
    {73, "EnterLiaoExam", "enterLiaoExam", HO, false},
    {74, "EnterXiaSchool", "enterXiaSchool", HO, false},
    {75, "SignXingqingLeaseWithKin", "signXingqingLease", FI, false},
    {76, "BorderBarter", "borderBarter", TR, true},
    {77, "SignXingqingSecondLease", "signXingqingSecondLease", FI, false},
    {78, "PayXingqingTermRent", "payXingqingRent", FI, false},
    {79, "ServeContract", "serveContract", ST, false},
    {80, "BuyFromMakers", "buyFromMakers", TR, true},
    {81, "MoveOwnBoats", "moveOwnBoats", TR, false},
    {82, "Attend", "attend", KI, false},
    {83, "WatchParty", "watchParty", TR, true},
    {84, "UseBroker", "useBroker", TR, true},
    {85, "LeaveGoods", "leaveGoods", TR, true},
    {86, "CollectGoods", "collectGoods", TR, true},
    {87, "SellCustody", "sellCustody", TR, false},
    {88, "ReportShortfall", "reportShortfall", ST, false},
    {89, "HoldTax", "holdTax", FI, false},
    {90, "VillageTax", "villageTax", FI, false},
    {91, "TaxBroker", "taxBroker", FI, true},
    {92, "BuyWord", "buyWord", TR, false},
    {93, "PlantNews", "plantNews", TR, false},
    {94, "OpenShop", "openShop", TR, true},
    {95, "StockShop", "stockShop", TR, true},
    {96, "CloseShop", "closeShop", TR, true},
    {97, "PlaceAgent", "placeAgent", TR, false},
    {98, "RecallAgent", "recallAgent", TR, false},
    {99, "ReckonAgent", "reckonAgent", TR, false},
    {100, "ShopOffer", "shopOffer", TR, true},
    {101, "BringDebt", "bringDebt", FI, false},
    {102, "MovePrepared", "move", TR, false},
    {103, "Tutor", "tutor", HO, false},
    {104, "Rear", "rear", HO, false},
    {105, "LadyCalls", "ladyCalls", HO, false},
    {106, "AcceptContractPart", "acceptContract", ST, false},
    {107, "SellTransport", "sellTransport", TR, false},
    {108, "TakeAim", "takeAim", HO, false},
    {109, "LayDownAim", "layDownAim", HO, false},
    {110, "SetHandling", "setHandling", TR, false},
};
static_assert(std::size(kRows) == sim::orders::kKinds);

TEST(OrderKinds, EveryKindHasItsTagNamesSystemAndMarket) {
  int naming_market = 0;
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    const Row& row = kRows[i];
    SCOPED_TRACE(row.variant);
    ASSERT_EQ(row.tag, i);
    Kind kind = blank(row.tag);
    // A market no default gives, so that the answer is seen to come from the field.
    std::visit(
        [](auto& x) {
          if constexpr (requires { x.market = Mkt{9}; }) x.market = Mkt{9};
        },
        kind.v);
    EXPECT_EQ(kind.v.index(), row.tag);
    EXPECT_EQ(sim::save::encode(kind).front(), row.tag);  // every tag fits in one byte
    EXPECT_EQ(json_name(kind), row.variant);
    EXPECT_EQ(kind.type_name(), row.wire);
    EXPECT_EQ(sim::orders::system_of(kind), row.system);
    const bool handling = row.tag == 110;  // its market is optional and set above
    EXPECT_EQ(kind.market(), row.market || handling ? std::optional<Mkt>(Mkt{9}) : std::nullopt);
    naming_market += row.market;
  }
  EXPECT_EQ(naming_market, 31);
}

TEST(OrderKinds, NamesAndSystemsThatDependOnAField) {
  using sim::orders::Building;
  using sim::orders::TradeTarget;
  namespace as = sim::orders::assignment;
  struct Case {
    Kind kind;
    std::string_view wire;
    std::uint8_t system;
  };
  const Case cases[] = {
      {{k::Build{Building::Warehouse, Mkt{1}, std::nullopt}}, "build", TR},
      {{k::Build{Building::Workshop, Mkt{1}, std::uint16_t{2}}}, "build", WS},
      {{k::Build{Building::Branch, Mkt{1}, std::nullopt}}, "build", KI},
      {{k::Build{Building::Pawnshop, Mkt{1}, std::nullopt}}, "build:pawnshop", FI},
      {{k::Build{Building::LeasedBranch, Mkt{1}, std::nullopt}}, "build", KI},
      {{k::BuyLand{Mkt{1}, 3, true, std::nullopt}}, "buyGarden", FI},
      {{k::BuyLand{Mkt{1}, 3, false, 12.0}}, "buyLand", FI},
      {{k::SellLand{Mkt{1}, 3, true}}, "sellGarden", FI},
      {{k::SellLand{Mkt{1}, 3, false}}, "sellLand", FI},
      {{k::MovePrepared{1, Mkt{2}, true, true, 0, false, false}}, "moveHidden", TR},
      {{k::MovePrepared{1, Mkt{2}, true, false, 0, false, false}}, "moveHidden", TR},
      {{k::MovePrepared{1, Mkt{2}, false, true, 0, false, false}}, "moveOwnBoats", TR},
      {{k::MovePrepared{1, Mkt{2}, false, false, 0, false, false}}, "move", TR},
      {{k::Sell{TradeTarget::Convoy, 1u, Mkt{1}, {}, 1, 1, false}}, "sell", TR},
      {{k::Sell{TradeTarget::Warehouse, std::nullopt, Mkt{1}, {}, 1, 1, false}}, "sell", TR},
      {{k::Sell{TradeTarget::Pawnshop, std::nullopt, Mkt{1}, {}, 1, 1, true}}, "sell", FI},
      {{k::Buy{TradeTarget::Pawnshop, std::nullopt, Mkt{1}, {}, 1, 1}}, "buy", TR},
      {{k::Assign{4, as::Study{}}}, "assign", HO},
      {{k::Assign{4, as::Office{}}}, "assign", KI},
      {{k::Assign{4, as::Beside{sim::orders::mentor::Man{3}, Mkt{1}, true}}}, "assign", KI},
      {{k::Assign{4, as::Convoy{2}}}, "assign", KI},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(sim::json::to_text(sim::orders::saved::kind_value(c.kind)));
    EXPECT_EQ(c.kind.type_name(), c.wire);
    EXPECT_EQ(sim::orders::system_of(c.kind), c.system);
  }
}

TEST(OrderKinds, OnlyThePlaceOfAnOrderIsItsMarket) {
  EXPECT_EQ((Kind{k::Borrow{100, Mkt{4}}}.market()), std::nullopt);
  EXPECT_EQ((Kind{k::Rent{Mkt{4}, 2.0}}.market()), std::nullopt);
  EXPECT_EQ((Kind{k::BorderBuy{1, Mkt{4}, Mkt{5}, {}, 1, 1}}.market()), Mkt{4});
  EXPECT_EQ((Kind{k::Move{1, Mkt{4}}}.market()), std::nullopt);
  EXPECT_EQ((Kind{k::SetHandling{7u, std::nullopt, sim::handling::Mode::Sequential}}.market()),
            std::nullopt);
  EXPECT_EQ((Kind{k::SetHandling{std::nullopt, Mkt{3}, sim::handling::Mode::AtOnce}}.market()),
            Mkt{3});
}

}  // namespace t_orders_kind
