// Reading order objects: every wire type from a small object, the shared reading rules
// with their exact messages, and malformed objects that must fail cleanly.
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <boost/json.hpp>

#include "json/write.hpp"
#include "orders/kind_rec.hpp"
#include "orders/parse.hpp"
#include "orders/saved.hpp"
#include "orders_rec.hpp"
#include "state.hpp"
#include "../sample_world.hpp"
#include "world.hpp"

namespace t_orders_parse {

namespace protocol = sim::orders::protocol;

// The sample world, with two voucher kinds (the sample era lists none).
const sim::world::World& world() {
  static const sim::world::World w = [] {
    sim::world::World copy = sim::testing::sample_world();
    copy.era["vouchers"] = boost::json::parse(R"({"kinds":[7,{"id":"salt"},{"id":"tea"}]})");
    return copy;
  }();
  return w;
}

// Houses "player", "Gamma", "Alpha" (index 2) and the hyphenated "Beta-x"; one merchant
// household numbered 7 at slot 3, generation 1.
const protocol::Ids& ids() {
  static const protocol::Ids i{{"player", "Gamma", "Alpha", "Beta-x"}, {{7, 3, 1}}};
  return i;
}

const sim::orders::Kind& kind_of(const sim::orders::Order& o) { return *o.kind; }

// The parse of a JSON text: the kind's JSON value, or "error: " and the message.
std::string parsed(std::string_view text) {
  const boost::json::value v = boost::json::parse(text);
  auto r = protocol::order(world(), ids(), v);
  if (!r) return "error: " + r.error().message;
  return sim::json::to_text(sim::orders::saved::kind_value(kind_of(*r)));
}

// Market numbers of the sample world named in the cases below.
std::string county() { return std::to_string(world().first_county()); }
std::string past_counties() {
  return std::to_string(world().first_county() + world().counties.counties.size());
}

// The expected text with the goods named by their index in the world: $rice, $wheat.
std::string goods_in(std::string want) {
  for (std::string_view name : {"rice", "wheat"}) {
    const std::string mark = "$" + std::string(name);
    const std::string index = std::to_string(world().good_index.find(name)->second.v);
    for (auto at = want.find(mark); at != std::string::npos; at = want.find(mark))
      want.replace(at, mark.size(), index);
  }
  return want;
}

struct Case {
  std::string json;
  std::string want;
};

// Every wire type from a small object.
const std::vector<Case>& every_type() {
  static const std::vector<Case> cases = {
      {R"({"type":"buy","target":"convoy","convoy":"player-c7","market":1,"good":"rice","qty":2,"maxPrice":3})",
       R"({"Buy":{"target":"Convoy","convoy":7,"market":1,"good":$rice,"qty":2.0,"max_price":3.0}})"},
      {R"({"type":"sell","target":"warehouse","market":1,"good":"wheat","qty":2,"minPrice":3,"credit":true})",
       R"({"Sell":{"target":"Warehouse","convoy":null,"market":1,"good":$wheat,"qty":2.0,"min_price":3.0,"credit":true}})"},
      {R"({"type":"move","convoy":"player-c7","to":2})",
       R"({"Move":{"convoy":7,"to":2}})"},
      {R"({"type":"move","convoy":"c7","to":2,"guards":2,"company":true,"sailInStorm":true})",
       R"({"MovePrepared":{"convoy":7,"to":2,"hidden":false,"own_boats":false,"guards":2,"company":true,"sail_in_storm":true}})"},
      {R"({"type":"moveHidden","convoy":"c7","to":2})",
       R"({"MoveHidden":{"convoy":7,"to":2}})"},
      {R"({"type":"moveOwnBoats","convoy":"c7","to":2})",
       R"({"MoveOwnBoats":{"convoy":7,"to":2}})"},
      {R"({"type":"store","convoy":"c7","market":1,"good":"rice","qty":2,"keeper":true})",
       R"({"Store":{"convoy":7,"market":1,"good":$rice,"qty":2.0,"keeper":true}})"},
      {R"({"type":"withdraw","convoy":"c7","market":1,"good":"rice","qty":2})",
       R"({"Withdraw":{"convoy":7,"market":1,"good":$rice,"qty":2.0}})"},
      {R"({"type":"build","kind":"workshop","workshop":"kiln","market":1})",
       R"({"Build":{"building":"Workshop","market":1,"workshop":1}})"},
      {R"({"type":"buyTransport","convoy":"c7","unit":"ship","n":2})",
       R"({"BuyTransport":{"convoy":7,"unit":"Ship","n":2.0}})"},
      {R"({"type":"newConvoy","market":1,"leader":"player-k2","units":{"boat":1,"pack":2}})",
       R"({"NewConvoy":{"market":1,"leader":2147483650,"units":{"boat":1.0,"cart":0.0,"ship":0.0,"pack":2.0}}})"},
      {R"({"type":"licence","convoy":"c7","node":3})",
       R"({"Licence":{"convoy":7,"node":3}})"},
      {R"({"type":"haggle","convoy":"c7","market":1,"good":"rice","side":"sell","asks":[5,4.5,null],"accept":true})",
       R"({"Haggle":{"convoy":7,"market":1,"good":$rice,"side":"Sell","asks":[5.0,4.5,null],"accept":true}})"},
      {R"({"type":"setStanding","convoy":"c7","route":{"stops":[{"market":1,"buy":{"rice":{"qty":2,"maxPrice":3}},"sell":{"wheat":{"qty":4,"minPrice":5}}},{"market":2}],"loop":true}})",
       R"({"SetStanding":{"convoy":7,"route":{"stops":[{"market":1,"buy":[{"good":$rice,"qty":2.0,"price":3.0}],"sell":[{"good":$wheat,"qty":4.0,"price":5.0}]},{"market":2,"buy":[],"sell":[]}],"looped":true}}})"},
      {R"({"type":"borderBuy","partner":"chenliu","convoy":"c7","market":1,"good":"rice","qty":2,"limit":3})",
       R"({"BorderBuy":{"convoy":7,"market":1,"partner":1,"good":$rice,"qty":2.0,"limit":3.0}})"},
      {R"({"type":"borderSell","partner":"chenliu","convoy":"c7","market":1,"good":"rice","qty":2,"limit":3})",
       R"({"BorderSell":{"convoy":7,"market":1,"partner":1,"good":$rice,"qty":2.0,"limit":3.0}})"},
      {R"({"type":"seaBorrow","convoy":"c7","amount":500})",
       R"({"SeaBorrow":{"convoy":7,"amount":500.0}})"},
      {R"({"type":"loadCoin","convoy":"c7","amount":500})",
       R"({"LoadCoin":{"convoy":7,"amount":500.0}})"},
      {R"({"type":"unloadCoin","convoy":"c7"})",
       R"({"UnloadCoin":{"convoy":7}})"},
      {R"({"type":"coinBuy","convoy":"c7","market":1,"good":"rice","qty":2,"maxPrice":3})",
       R"({"CoinBuy":{"convoy":7,"market":1,"good":$rice,"qty":2.0,"max_price":3.0}})"},
      {R"({"type":"setPlan","plan":{"rules":[],"w":1.0}})",
       R"({"SetPlan":{"plan":"{\"rules\":[],\"w\":1.0}"}})"},
      {R"({"type":"patchPlan","source":"plan","b":[1,2],"rule":"r1","a":{"x":null}})",
       R"({"PatchPlan":{"patch":"{\"b\":[1,2],\"a\":{\"x\":null}}"}})"},
      {R"({"type":"rent","market":1,"jian":4})",
       R"({"Rent":{"market":1,"jian":4.0}})"},
      {R"({"type":"endLease","market":1})",
       R"({"EndLease":{"market":1}})"},
      {R"({"type":"letWarehouse","market":1})",
       R"({"LetWarehouse":{"market":1,"jian":null}})"},
      {R"({"type":"advance","market":1,"good":"rice","qty":2,"price":3,"months":4})",
       R"({"Advance":{"market":1,"good":$rice,"qty":2.0,"price":3.0,"months":4.0}})"},
      {R"({"type":"borderBarter","convoy":"c7","market":1,"give":"rice","giveQty":2,"take":"wheat","takeQty":3,"maxPayment":4})",
       R"({"BorderBarter":{"convoy":7,"market":1,"give":$rice,"give_qty":2.0,"take":$wheat,"take_qty":3.0,"max_payment":4.0}})"},
      {R"({"type":"buyFromMakers","convoy":"c7","market":1,"good":"rice","qty":2,"maxPrice":3})",
       R"({"BuyFromMakers":{"convoy":7,"market":1,"good":$rice,"qty":2.0,"max_price":3.0}})"},
      {R"({"type":"watchParty","market":1,"person":"p:1","watch":true})",
       R"({"WatchParty":{"market":1,"person":"p:1","watch":true}})"},
      {R"({"type":"useBroker","market":1,"person":"broker:2"})",
       R"({"UseBroker":{"market":1,"person":"broker:2"}})"},
      {R"({"type":"leaveGoods","convoy":"c7","market":1,"person":"p:1","good":"rice","qty":2})",
       R"({"LeaveGoods":{"convoy":7,"market":1,"person":"p:1","good":$rice,"qty":2.0}})"},
      {R"({"type":"collectGoods","convoy":"c7","market":1,"lot":3})",
       R"({"CollectGoods":{"convoy":7,"market":1,"lot":3}})"},
      {R"({"type":"sellCustody","lot":3,"minPrice":4})",
       R"({"SellCustody":{"lot":3,"min_price":4.0}})"},
      {R"({"type":"buyWord","seller":"broker","market":1,"far":true})",
       R"({"BuyWord":{"market":1,"seller":"Broker","far":true}})"},
      {R"({"type":"plantNews","to":"Alpha","market":1,"good":"rice","price":9})",
       R"({"PlantNews":{"target":{"House":2},"market":1,"good":$rice,"price":9.0}})"},
      {R"({"type":"openShop","market":1})",
       R"({"OpenShop":{"market":1}})"},
      {R"({"type":"stockShop","market":1,"convoy":"c7","good":"rice","qty":2})",
       R"({"StockShop":{"market":1,"convoy":7,"good":$rice,"qty":2.0}})"},
      {R"({"type":"closeShop","market":1})",
       R"({"CloseShop":{"market":1}})"},
      {R"({"type":"placeAgent","market":1,"amount":100})",
       R"({"PlaceAgent":{"market":1,"amount":100.0}})"},
      {R"({"type":"recallAgent","agent":"agent-4"})",
       R"({"RecallAgent":{"agent":4}})"},
      {R"({"type":"reckonAgent","agent":"agent-4"})",
       R"({"ReckonAgent":{"agent":4}})"},
      {R"({"type":"shopOffer","market":1,"good":"rice","qty":2,"price":3,"credit":true})",
       R"({"ShopOffer":{"market":1,"good":$rice,"qty":2.0,"price":3.0,"credit":true}})"},
      {R"({"type":"sellTransport","convoy":"c7","unit":"cart","count":2})",
       R"({"SellTransport":{"convoy":7,"unit":"Cart","count":2.0}})"},
      {R"({"type":"setHandling","convoy":"c7","mode":"sequential"})",
       R"({"SetHandling":{"convoy":7,"market":null,"mode":"sequential"}})"},
      {R"({"type":"upgrade","workshop":"player-w5"})",
       R"({"Upgrade":{"workshop":5}})"},
      {R"({"type":"setWorkshop","workshop":"player-w5","running":true})",
       R"({"SetWorkshop":{"workshop":5,"running":true}})"},
      {R"({"type":"movePawnGoods","market":1,"good":"rice","qty":2})",
       R"({"MovePawnGoods":{"market":1,"convoy":null,"good":$rice,"qty":2.0}})"},
      {R"({"type":"borrow","amount":100,"market":1})",
       R"({"Borrow":{"amount":100.0,"market":1}})"},
      {R"({"type":"repay","loan":"player-l2","amount":100})",
       R"({"Repay":{"loan":2,"amount":100.0}})"},
      {R"({"type":"deposit","amount":100})",
       R"({"Deposit":{"amount":100.0}})"},
      {R"({"type":"withdrawDeposit","amount":100})",
       R"({"WithdrawDeposit":{"amount":100.0}})"},
      {R"({"type":"fundPawnshop","market":1,"amount":100})",
       R"({"FundPawnshop":{"market":1,"amount":100.0}})"},
      {R"({"type":"drawPawnshop","market":1,"amount":100})",
       R"({"DrawPawnshop":{"market":1,"amount":100.0}})"},
      {R"({"type":"shiyiLoan","market":1,"amount":100})",
       R"({"ShiyiLoan":{"market":1,"amount":100.0}})"},
      {R"({"type":"exchange","from":1,"to":0,"amount":100})",
       R"({"Exchange":{"from":1,"to":0,"amount":100.0}})"},
      {R"({"type":"seaLend","market":1,"amount":100})",
       R"({"SeaLend":{"market":1,"amount":100.0}})"},
      {R"({"type":"shiyiRepay","loan":"s2","amount":100})",
       R"({"ShiyiRepay":{"loan":2,"amount":100.0}})"},
      {R"({"type":"takeCapital","amount":100,"months":6,"share":0.5})",
       R"({"TakeCapital":{"amount":100.0,"months":6.0,"share":0.5,"market":null}})"},
      {R"({"type":"buyLand","market":1,"amount":10,"maxYears":8})",
       R"({"BuyLand":{"market":1,"amount":10.0,"garden":false,"max_years":8.0}})"},
      {R"({"type":"buyGarden","market":1,"amount":10})",
       R"({"BuyLand":{"market":1,"amount":10.0,"garden":true,"max_years":null}})"},
      {R"({"type":"sellLand","market":1,"amount":10})",
       R"({"SellLand":{"market":1,"amount":10.0,"garden":false}})"},
      {R"({"type":"sellGarden","market":1,"amount":10})",
       R"({"SellLand":{"market":1,"amount":10.0,"garden":true}})"},
      {R"({"type":"signXingqingLease"})",
       R"("SignXingqingLease")"},
      {R"({"type":"signXingqingLease","coSigner":"player-k2"})",
       R"({"SignXingqingLeaseWithKin":{"kin":2147483650}})"},
      {R"({"type":"payXingqingRent","convoy":"c7"})",
       R"({"PayXingqingRent":{"convoy":7}})"},
      {R"({"type":"payXingqingRent","convoy":"c7","signedDay":-3})",
       R"({"PayXingqingTermRent":{"convoy":7,"signed_day":-3}})"},
      {R"({"type":"signXingqingSecondLease","coSigner":"player-k2"})",
       R"({"SignXingqingSecondLease":{"kin":2147483650}})"},
      {R"({"type":"holdTax","hold":true})",
       R"({"HoldTax":{"hold":true}})"},
      {R"({"type":"villageTax","press":true})",
       R"({"VillageTax":{"press":true}})"},
      {R"({"type":"taxBroker","market":1,"terms":"keep"})",
       R"({"TaxBroker":{"market":1,"terms":"keep"}})"},
      {R"({"type":"bringDebt","debt":"d9"})",
       R"({"BringDebt":{"debt":"d9"}})"},
      {R"({"type":"closeBranch","market":1})",
       R"({"CloseBranch":{"market":1}})"},
      {R"({"type":"assign","to":{"type":"branch","market":1},"kin":"player-k2"})",
       R"({"Assign":{"kin":2147483650,"to":{"Branch":1}}})"},
      {R"({"type":"audit","kin":"player-k2"})",
       R"({"Audit":{"kin":2147483650}})"},
      {R"({"type":"hire","market":1,"convoy":"c7","pay":"share","share":0.2,"wage":30,"candidate":"p:9"})",
       R"({"Hire":{"market":1,"post":{"Convoy":7},"pay":{"Share":0.2},"wage":30.0,"months":null,"candidate":"p:9"}})"},
      {R"({"type":"remedy","hand":"player-h12","how":"court"})",
       R"({"Remedy":{"hand":12,"how":"Court"}})"},
      {R"({"type":"attend","on":"officials","then":["clerks","household:councillor:wang"],"kin":"player-k2","call":true})",
       R"({"Attend":{"kin":2147483650,"on":"Officials","then":["Clerks",{"Household":{"Record":[119,97,110,103,0,0,0,0,0,0,0,0,0,0,0,0]}}],"call":true}})"},
      {R"({"type":"marry","kin":"player-k2","rank":"gentry"})",
       R"({"Marry":{"kin":2147483650,"rank":"Gentry"}})"},
      {R"({"type":"propose","kin":"player-k2","house":"ah7","spouse":"Alpha-k4"})",
       R"({"Propose":{"kin":2147483650,"house":{"Merchant":{"slot":3,"generation":1}},"spouse":2147484164}})"},
      {R"({"type":"answerProposal","proposal":"p3","accept":true})",
       R"({"AnswerProposal":{"proposal":3,"accept":true}})"},
      {R"({"type":"catchSonInLaw","kin":"player-k2"})",
       R"({"CatchSonInLaw":{"kin":2147483650}})"},
      {R"({"type":"moveSeat","market":1})",
       R"({"MoveSeat":{"market":1}})"},
      {R"({"type":"answerDraft","answer":"serve","kin":"player-k2"})",
       R"({"AnswerDraft":{"answer":"Serve","kin":2147483650}})"},
      {R"({"type":"sendLetter","to":"Alpha","text":"greetings","replyTo":"l4","offer":{"kind":"loan","amount":100,"rate":0.1,"months":6,"lender":"me","term":10}})",
       R"({"SendLetter":{"to":{"Played":2},"text":"greetings","reply_to":4,"offer":{"term":10.0,"terms":{"Loan":{"amount":100.0,"rate":0.1,"months":6.0,"lender":"Me"}}}}})"},
      {R"({"type":"answerOffer","letter":"l4","accept":true})",
       R"({"AnswerOffer":{"letter":4,"accept":true}})"},
      {R"({"type":"strikePatronLetter","official":"official:zhao"})",
       R"({"StrikePatronLetter":{"official":"official:zhao"}})"},
      {R"({"type":"adopt","kin":"player-k2"})",
       R"({"Adopt":{"kin":2147483650}})"},
      {R"({"type":"buyRank","kin":"player-k2","rank":"rank:3"})",
       R"({"BuyRank":{"kin":2147483650,"rank":"rank:3"}})"},
      {R"({"type":"drawDowry","kin":"player-k2","amount":100})",
       R"({"DrawDowry":{"kin":2147483650,"amount":100.0}})"},
      {R"({"type":"situation","situation":"flood","item":"dig","choice":"a"})",
       R"({"Situation":{"situation":"flood","item":"dig","choice":"a","reason":null}})"},
      {R"({"type":"mission","item":"go","reason":"why"})",
       R"({"Mission":{"item":"go","choice":null,"reason":"why"}})"},
      {R"({"type":"registerXingqingKin","kin":"player-k2"})",
       R"({"RegisterXingqingKin":{"kin":2147483650}})"},
      {R"({"type":"enterLiaoExam","kin":"player-k2"})",
       R"({"EnterLiaoExam":{"kin":2147483650}})"},
      {R"({"type":"enterXiaSchool","kin":"player-k2"})",
       R"({"EnterXiaSchool":{"kin":2147483650}})"},
      {R"({"type":"tutor","person":"p:5"})",
       R"({"Tutor":{"person":"p:5"}})"},
      {R"({"type":"rear","to":{"type":"beside","man":"player-n40"},"kin":"player-k2"})",
       R"({"Rear":{"kin":2147483650,"to":{"Beside":{"Man":40}}}})"},
      {R"({"type":"ladyCalls","on":"trade"})",
       R"({"LadyCalls":{"on":"Trade"}})"},
      {R"({"type":"takeAim","aim":"rise","heir":"player-k2"})",
       R"({"TakeAim":{"aim":"rise","heir":2147483650}})"},
      {R"({"type":"layDownAim"})",
       R"("LayDownAim")"},
      {R"({"type":"acceptContract","offer":"o5"})",
       R"({"AcceptContract":{"offer":5,"convoy":null}})"},
      {R"({"type":"acceptContract","offer":"o5","convoy":"c7","qty":0})",
       R"({"AcceptContractPart":{"offer":5,"convoy":7,"qty":0.0}})"},
      {R"({"type":"ruzhong","convoy":"c7","market":1,"good":"rice","qty":2})",
       R"({"Ruzhong":{"convoy":7,"market":1,"good":$rice,"qty":2.0}})"},
      {R"({"type":"redeem","voucher":"tea","n":2,"market":1,"target":"warehouse"})",
       R"({"Redeem":{"voucher":2,"n":2.0,"market":1,"target":"Warehouse","convoy":null}})"},
      {R"({"type":"sellVoucher","voucher":"salt","n":2})",
       R"({"SellVoucher":{"voucher":1,"n":2.0}})"},
      {R"({"type":"buyVoucher","voucher":"salt","n":2})",
       R"({"BuyVoucher":{"voucher":1,"n":2.0}})"},
      {R"({"type":"acceptChama","offer":"o5","convoy":"c7","market":1})",
       R"({"AcceptChama":{"offer":5,"convoy":7,"market":1}})"},
      {R"({"type":"bidFarm","market":1,"places":2,"bid":300})",
       R"({"BidFarm":{"market":1,"places":2.0,"bid":300.0}})"},
      {R"({"type":"serveContract","contract":"k8","convoy":"c7"})",
       R"({"ServeContract":{"contract":8,"convoy":7}})"},
      {R"({"type":"reportShortfall","claim":11})",
       R"({"ReportShortfall":{"claim":11}})"},
      {R"({"type":"setSwitch","switch":"finance","auto":true})",
       R"({"SetSwitch":{"switch":{"System":"Finance"},"id":null,"auto":true}})"},
      {R"({"type":"setPriorities","priorities":{"posture":"safe","reserve":500,"share":{"trade":0.6},"avoid":{"goods":["rice"]}}})",
       R"({"SetPriorities":{"priorities":{"posture":"Safe","reserve":500.0,"share_trade":0.6,"share_workshops":null,"avoid_goods":[$rice],"avoid_provinces":[]}}})"},
      {R"({"type":"setAgent","systems":["trade","state"]})",
       R"({"SetAgent":{"systems":["Trade","State"]}})"},
      {R"({"type":"choose","event":"e12","choice":2})",
       R"({"Choose":{"event":12,"choice":2}})"},
  };
  return cases;
}

TEST(OrdersParse, EveryWireTypeReadsFromASmallObject) {
  std::set<std::string> types;
  std::set<std::size_t> tags;
  for (const Case& c : every_type()) {
    SCOPED_TRACE(c.json);
    const boost::json::value v = boost::json::parse(c.json);
    const auto& type = v.at("type").as_string();
    types.insert(std::string(type.data(), type.size()));
    EXPECT_EQ(parsed(c.json), goods_in(c.want));
    auto r = protocol::order(world(), ids(), v);
    ASSERT_TRUE(r) << r.error().message;
    tags.insert(kind_of(*r).v.index());
  }
  EXPECT_EQ(types.size(), 109u);
  // The field-chosen kinds are among the rows, so every kind is reached.
  EXPECT_EQ(tags.size(), sim::orders::kKinds);
}

// The shared reading rules, each with what it gives or its exact message.
std::vector<Case> rules() {
  const std::string cm = county();     // the first county market
  const std::string end = past_counties();
  return {
      // The object and its type.
      {R"([])", "error: order: not an object"},
      {R"("buy")", "error: order: not an object"},
      {R"(null)", "error: order: not an object"},
      {R"({})", "error: order: no type"},
      {R"({"type":3})", "error: order.type: not a string"},
      {R"({"type":"Buy"})", "error: no order type Buy"},
      {R"({"type":"build:pawnshop","kind":"pawnshop","market":1})",
       "error: no order type build:pawnshop"},
      // Numbers: null is NaN where required, absent where optional or defaulted.
      {R"({"type":"deposit","amount":null})", R"({"Deposit":{"amount":null}})"},
      {R"({"type":"deposit","amount":"5"})", R"(error: order deposit.amount: not a number: "5")"},
      {R"({"type":"deposit","amount":[1]})", "error: order deposit.amount: not a number: [1]"},
      {R"({"type":"deposit"})", "error: order deposit: no amount"},
      {R"({"type":"deposit","amount":-2.5e3})", R"({"Deposit":{"amount":-2500.0}})"},
      {R"({"type":"deposit","amount":18446744073709551615})",
       R"({"Deposit":{"amount":1.8446744073709552e19}})"},
      {R"({"type":"rent","market":1,"jian":null})", R"({"Rent":{"market":1,"jian":null}})"},
      {R"({"type":"rent","market":1,"jian":false})", "error: order rent.jian: not a number: false"},
      {R"({"type":"move","convoy":"c1","to":1,"guards":null})", R"({"Move":{"convoy":1,"to":1}})"},
      // Texts.
      {R"({"type":"bringDebt","debt":null})", "error: order bringDebt.debt: not a string"},
      {R"({"type":"bringDebt","debt":4})", "error: order bringDebt.debt: not a string"},
      {R"({"type":"bringDebt"})", "error: order bringDebt: no debt"},
      // Markets: truncated toward zero, bounded by the county markets or by the table.
      {R"({"type":"openShop","market":2.9})", R"({"OpenShop":{"market":2}})"},
      {R"({"type":"openShop","market":-0.5})", "error: order openShop.market: no market -0.5"},
      {R"({"type":"openShop","market":null})", "error: order openShop.market: no market NaN"},
      {R"({"type":"openShop","market":"3"})", R"(error: order openShop.market: not a number: "3")"},
      {R"({"type":"openShop","market":)" + cm + "}", R"({"OpenShop":{"market":)" + cm + "}}"},
      {R"({"type":"openShop","market":)" + end + "}",
       "error: order openShop.market: no market " + end},
      {R"({"type":"openShop","market":1e300})",
       "error: order openShop.market: no market 1" + std::string(300, '0')},
      {R"({"type":"closeBranch","market":)" + cm + "}",
       "error: order closeBranch.market: no market " + cm},
      {R"({"type":"build","kind":"pawnshop","market":)" + cm + "}",
       "error: order build.market: no market " + cm},
      {R"({"type":"build","kind":"warehouse","market":)" + cm + "}",
       R"({"Build":{"building":"Warehouse","market":)" + cm + R"(,"workshop":null}})"},
      {R"({"type":"buy","target":"pawnshop","market":)" + cm + R"(,"good":"rice","qty":1,"maxPrice":1})",
       "error: order buy.market: no market " + cm},
      {R"({"type":"borrow","amount":1,"market":)" + cm + "}", "error: order borrow: no market " + cm},
      {R"({"type":"taxBroker","market":-1,"terms":"off"})", "error: order taxBroker: no market -1"},
      {R"({"type":"taxBroker","terms":"off"})", "error: order taxBroker: no market"},
      // Goods.
      {R"({"type":"withdraw","convoy":"c1","market":1,"good":"Rice","qty":1})", "error: no good Rice"},
      {R"({"type":"withdraw","convoy":"c1","market":1,"good":7,"qty":1})",
       "error: order withdraw.good: not a string"},
      // Record ids: the trailing digits.
      {R"({"type":"unloadCoin","convoy":"player-c7"})", R"({"UnloadCoin":{"convoy":7}})"},
      {R"({"type":"unloadCoin","convoy":"c7"})", R"({"UnloadCoin":{"convoy":7}})"},
      {R"({"type":"unloadCoin","convoy":"7"})", R"({"UnloadCoin":{"convoy":7}})"},
      {R"({"type":"unloadCoin","convoy":"c007"})", R"({"UnloadCoin":{"convoy":7}})"},
      {R"({"type":"unloadCoin","convoy":"c4294967295"})", R"({"UnloadCoin":{"convoy":4294967295}})"},
      {R"({"type":"unloadCoin","convoy":"player-c"})", "error: no record number in id player-c"},
      {R"({"type":"unloadCoin","convoy":"c4294967296"})", "error: no record number in id c4294967296"},
      {R"({"type":"unloadCoin","convoy":7})", "error: order unloadCoin.convoy: not a string"},
      {R"({"type":"stockShop","market":1,"convoy":7,"good":"rice","qty":1})",
       R"({"StockShop":{"market":1,"convoy":null,"good":$rice,"qty":1.0}})"},
      {R"({"type":"stockShop","market":1,"convoy":"cx","good":"rice","qty":1})",
       "error: no record number in id cx"},
      // Man ids: kin by house tag and ordinal, hands and named men by number.
      {R"({"type":"audit","kin":"Alpha-k3"})", R"({"Audit":{"kin":2147484163}})"},
      {R"({"type":"audit","kin":"Alpha-k+3"})", R"({"Audit":{"kin":2147484163}})"},
      {R"({"type":"audit","kin":"Alpha-k255"})", R"({"Audit":{"kin":2147484415}})"},
      {R"({"type":"audit","kin":"Beta-x-k1"})", R"({"Audit":{"kin":2147484417}})"},
      {R"({"type":"audit","kin":"X-h3"})", R"({"Audit":{"kin":3}})"},
      {R"({"type":"audit","kin":"-n4294967295"})", R"({"Audit":{"kin":4294967295}})"},
      {R"({"type":"audit","kin":"Alpha-k300"})", "error: not a kin id: Alpha-k300"},
      {R"({"type":"audit","kin":"Alpha-k256"})", "error: not a kin id: Alpha-k256"},
      {R"({"type":"audit","kin":"Alpha-x3"})", "error: not a kin id: Alpha-x3"},
      {R"({"type":"audit","kin":"Alpha-k"})", "error: not a kin id: Alpha-k"},
      {R"({"type":"audit","kin":"Alpha-"})", "error: not a kin id: Alpha-"},
      {R"({"type":"audit","kin":"Alpha-k3x"})", "error: not a kin id: Alpha-k3x"},
      {R"({"type":"audit","kin":"Alpha-k-3"})", "error: not a kin id: Alpha-k-3"},
      {R"({"type":"audit","kin":"X-h4294967296"})", "error: not a kin id: X-h4294967296"},
      {R"({"type":"audit","kin":"k3"})", "error: not a kin id: k3"},
      {R"({"type":"audit","kin":"Beta-k3"})", "error: no house Beta"},
      {R"({"type":"audit","kin":"alpha-k3"})", "error: no house alpha"},
      // Houses and households.
      {R"({"type":"propose","kin":"player-k1","house":"ah7","spouse":"X-n5"})",
       R"({"Propose":{"kin":2147483649,"house":{"Merchant":{"slot":3,"generation":1}},"spouse":5}})"},
      {R"({"type":"propose","kin":"player-k1","house":"ah+7","spouse":"X-n5"})",
       R"({"Propose":{"kin":2147483649,"house":{"Merchant":{"slot":3,"generation":1}},"spouse":5}})"},
      {R"({"type":"propose","kin":"player-k1","house":"Gamma","spouse":"X-n5"})",
       R"({"Propose":{"kin":2147483649,"house":{"Played":1},"spouse":5}})"},
      {R"({"type":"propose","kin":"player-k1","house":"ah8","spouse":"X-n5"})", "error: no house ah8"},
      {R"({"type":"propose","kin":"player-k1","house":"ah","spouse":"X-n5"})", "error: no house ah"},
      // Systems.
      {R"({"type":"setSwitch","switch":"army"})", "error: no system army"},
      {R"({"type":"setSwitch","switch":"convoy","id":"player-c4"})",
       R"({"SetSwitch":{"switch":"Convoy","id":4,"auto":false}})"},
      {R"({"type":"setAgent","systems":["kin",1]})", "error: no system "},
      {R"({"type":"setAgent","systems":"kin"})", "error: order setAgent: not a list"},
      // Priorities: clamps and skipped names.
      {R"({"type":"setPriorities","priorities":{"posture":"grow","reserve":-5,"share":{"trade":1.5,"workshops":-0.5},"avoid":{"goods":["rice","gold dust",4],"provinces":["chenliu","atlantis"]}}})",
       R"({"SetPriorities":{"priorities":{"posture":"Grow","reserve":0.0,"share_trade":1.0,"share_workshops":0.0,"avoid_goods":[$rice],"avoid_provinces":[1]}}})"},
      {R"({"type":"setPriorities","priorities":{"posture":"Grow","share":3,"avoid":[]}})",
       R"({"SetPriorities":{"priorities":{"posture":"Steady","reserve":null,"share_trade":null,"share_workshops":null,"avoid_goods":[],"avoid_provinces":[]}}})"},
      {R"({"type":"setPriorities","priorities":{"share":{"trade":"all"}}})",
       R"(error: share.trade: not a number: "all")"},
      {R"({"type":"setPriorities","priorities":[]})", "error: priorities: not an object"},
      // Standing routes.
      {R"({"type":"setStanding","convoy":"c1","route":{"stops":[{"market":1,"buy":3}]}})",
       "error: stop.buy: neither an object of goods nor a list"},
      {R"({"type":"setStanding","convoy":"c1","route":{"stops":[{"market":1,"sell":"rice"}]}})",
       "error: stop.sell: neither an object of goods nor a list"},
      // The list form names each line's good, and reads as the object form does.
      {R"({"type":"setStanding","convoy":"c1","route":{"stops":[{"market":1,"buy":[{"good":"rice","qty":2,"maxPrice":3}],"sell":[{"good":"wheat","qty":4,"minPrice":5}]}]}})",
       R"({"SetStanding":{"convoy":1,"route":{"stops":[{"market":1,"buy":[{"good":$rice,"qty":2.0,"price":3.0}],"sell":[{"good":$wheat,"qty":4.0,"price":5.0}]}],"looped":false}}})"},
      {R"({"type":"setStanding","convoy":"c1","route":{"stops":[{"market":1,"buy":[{"qty":2,"maxPrice":3}]}]}})",
       "error: stop trade: no good"},
      {R"({"type":"setStanding","convoy":"c1","route":{"stops":[{"market":1,"buy":null}]}})",
       R"({"SetStanding":{"convoy":1,"route":{"stops":[{"market":1,"buy":[],"sell":[]}],"looped":false}}})"},
      {R"({"type":"setStanding","convoy":"c1","route":{"stops":[{"market":1,"buy":{"rice":4}}]}})",
       "error: stop trade: not an object"},
      {R"({"type":"setStanding","convoy":"c1","route":{"stops":[{"market":1,"sell":{"gold":{}}}]}})",
       "error: no good gold"},
      {R"({"type":"setStanding","convoy":"c1","route":{"stops":[{"market":1,"sell":{"rice":{"qty":1}}}]}})",
       "error: stop trade: no minPrice"},
      {R"({"type":"setStanding","convoy":"c1","route":{"stops":{}}})", "error: route.stops: not a list"},
      {R"({"type":"setStanding","convoy":"c1","route":{"loop":true}})", "error: route: no stops"},
      {R"({"type":"setStanding","convoy":"c1","route":{"stops":[3]}})", "error: stop: not an object"},
      {R"({"type":"setStanding","convoy":"c1","route":{"stops":[{"market":)" + end + "}]}}",
       "error: stop.market: no market " + end},
      {R"({"type":"setStanding","convoy":"c1","route":null})",
       R"({"SetStanding":{"convoy":1,"route":null}})"},
      {R"({"type":"setStanding","convoy":"c1","route":"none"})", "error: route: not an object"},
      // Unit counts of a new convoy.
      {R"({"type":"newConvoy","market":1,"leader":"player-k1","units":{"cart":"two"}})",
       R"(error: units.cart: not a number: "two")"},
      {R"({"type":"newConvoy","market":1,"leader":"player-k1","units":[1]})",
       R"({"NewConvoy":{"market":1,"leader":2147483649,"units":null}})"},
      // Kinds chosen by a field.
      {R"({"type":"move","convoy":"c1","to":1,"guards":0})", R"({"Move":{"convoy":1,"to":1}})"},
      {R"({"type":"move","convoy":"c1","to":1,"guards":1.7})",
       R"({"MovePrepared":{"convoy":1,"to":1,"hidden":false,"own_boats":false,"guards":1,"company":false,"sail_in_storm":false}})"},
      {R"({"type":"moveOwnBoats","convoy":"c1","to":1,"guards":1000})",
       R"({"MovePrepared":{"convoy":1,"to":1,"hidden":false,"own_boats":true,"guards":40,"company":false,"sail_in_storm":false}})"},
      {R"({"type":"moveHidden","convoy":"c1","to":1,"guards":-3})", R"({"MoveHidden":{"convoy":1,"to":1}})"},
      {R"({"type":"moveHidden","convoy":"c1","to":1,"company":1})", R"({"MoveHidden":{"convoy":1,"to":1}})"},
      {R"({"type":"acceptContract","offer":"o1","qty":null})",
       R"({"AcceptContract":{"offer":1,"convoy":null}})"},
      {R"({"type":"acceptContract","offer":"o1","qty":0})",
       R"({"AcceptContractPart":{"offer":1,"convoy":null,"qty":0.0}})"},
      {R"({"type":"signXingqingLease","coSigner":null})", R"("SignXingqingLease")"},
      {R"({"type":"signXingqingLease","coSigner":5})", "error: order signXingqingLease.coSigner: not a string"},
      {R"({"type":"payXingqingRent","convoy":"c1","signedDay":null})",
       R"({"PayXingqingRent":{"convoy":1}})"},
      {R"({"type":"payXingqingRent","convoy":"c1","signedDay":12})",
       R"({"PayXingqingTermRent":{"convoy":1,"signed_day":12}})"},
      {R"({"type":"payXingqingRent","convoy":"c1","signedDay":-2147483648})",
       R"({"PayXingqingTermRent":{"convoy":1,"signed_day":-2147483648}})"},
      // Whole numbers refuse a fraction, an exponent, a sign or a value past their range.
      {R"({"type":"payXingqingRent","convoy":"c1","signedDay":12.0})",
       "error: payXingqingRent.signedDay: expected a game day"},
      {R"({"type":"payXingqingRent","convoy":"c1","signedDay":12.5})",
       "error: payXingqingRent.signedDay: expected a game day"},
      {R"({"type":"payXingqingRent","convoy":"c1","signedDay":2147483648})",
       "error: payXingqingRent.signedDay: expected a game day"},
      {R"({"type":"payXingqingRent","convoy":"c1","signedDay":"12"})",
       "error: payXingqingRent.signedDay: expected a game day"},
      {R"({"type":"payXingqingRent","signedDay":"12"})", "error: order payXingqingRent: no convoy"},
      {R"({"type":"collectGoods","convoy":"c1","market":1,"lot":3.0})", "error: invalid custody lot"},
      {R"({"type":"collectGoods","convoy":"c1","market":1,"lot":12.5})", "error: invalid custody lot"},
      {R"({"type":"collectGoods","convoy":"c1","market":1,"lot":-1})", "error: invalid custody lot"},
      {R"({"type":"collectGoods","convoy":"c1","market":1,"lot":4294967296})", "error: invalid custody lot"},
      {R"({"type":"collectGoods","convoy":"c1","market":1})", "error: invalid custody lot"},
      {R"({"type":"sellCustody","lot":4294967295,"minPrice":1})",
       R"({"SellCustody":{"lot":4294967295,"min_price":1.0}})"},
      {R"({"type":"reportShortfall","claim":1e1})", "error: invalid shortfall"},
      {R"({"type":"reportShortfall","claim":12.5})", "error: invalid shortfall"},
      // Numbers made whole: truncated, saturated, and for money areas the low byte.
      {R"({"type":"choose","event":"e1","choice":-1})", R"({"Choose":{"event":1,"choice":4294967295}})"},
      {R"({"type":"choose","event":"e1","choice":2.9})", R"({"Choose":{"event":1,"choice":2}})"},
      {R"({"type":"choose","event":"e1","choice":1e20})", R"({"Choose":{"event":1,"choice":4294967295}})"},
      {R"({"type":"choose","event":"e1","choice":null})", R"({"Choose":{"event":1,"choice":0}})"},
      {R"({"type":"exchange","from":257,"to":-1,"amount":1})",
       R"({"Exchange":{"from":1,"to":0,"amount":1.0}})"},
      {R"({"type":"exchange","from":1e30,"to":2.9,"amount":1})",
       R"({"Exchange":{"from":255,"to":2,"amount":1.0}})"},
      // Texts read into choices.
      {R"({"type":"buy","market":1,"good":"rice","qty":1,"maxPrice":1})", "error: order buy: no target"},
      {R"({"type":"buy","target":"Pawnshop","market":)" + cm + R"(,"good":"rice","qty":1,"maxPrice":1})",
       R"({"Buy":{"target":"Convoy","convoy":null,"market":)" + cm + R"(,"good":$rice,"qty":1.0,"max_price":1.0}})"},
      {R"({"type":"haggle","convoy":"c1","market":1,"good":"rice","side":"Sell","asks":[]})",
       R"({"Haggle":{"convoy":1,"market":1,"good":$rice,"side":"Buy","asks":[],"accept":false}})"},
      {R"({"type":"haggle","convoy":"c1","market":1,"good":"rice","side":"bid","asks":[1,"x"]})",
       R"(error: order haggle: not a number: "x")"},
      {R"({"type":"haggle","convoy":"c1","market":1,"good":"rice","side":"bid","asks":{}})",
       "error: order haggle: not a list"},
      {R"({"type":"haggle","convoy":"c1","market":1,"good":"rice","side":"bid"})",
       "error: order haggle: no asks"},
      {R"({"type":"buyTransport","convoy":"c1","unit":"horse","n":1})",
       "error: order buyTransport: no transport horse"},
      {R"({"type":"build","kind":"mill","market":1})", "error: order build: no building mill"},
      {R"({"type":"build","kind":"workshop","workshop":"mill","market":1})", "error: no workshop type mill"},
      {R"({"type":"build","kind":"workshop","workshop":3,"market":1})",
       R"({"Build":{"building":"Workshop","market":1,"workshop":null}})"},
      {R"({"type":"setHandling","market":null,"mode":"x"})",
       "error: setHandling needs a convoy or a warehouse market"},
      {R"({"type":"setHandling","convoy":5,"mode":"atOnce"})", "error: order setHandling.convoy: not a string"},
      {R"({"type":"setHandling","market":1,"mode":"later"})", "error: invalid handling mode"},
      {R"({"type":"setHandling","market":1,"mode":"atOnce"})",
       R"({"SetHandling":{"convoy":null,"market":1,"mode":"atOnce"}})"},
      {R"({"type":"taxBroker","market":1,"terms":"half"})",
       "error: order taxBroker: unknown tax brokerage terms half"},
      {R"({"type":"buyWord","seller":"crier","market":1})", "error: order buyWord: no seller crier"},
      {R"({"type":"buyWord","seller":5,"market":1})",
       R"({"BuyWord":{"market":1,"seller":"Teahouse","far":false}})"},
      {R"({"type":"borderBuy","partner":"atlantis","convoy":"c1","market":1,"good":"rice","qty":1,"limit":1})",
       "error: order borderBuy: no partner atlantis"},
      {R"({"type":"redeem","voucher":"gold","n":1,"market":1,"target":"convoy"})", "error: no voucher kind gold"},
      {R"({"type":"remedy","hand":"X-h1","how":"fire"})",
       "error: order remedy.how: dock, dismiss, guarantor or court, not fire"},
      {R"({"type":"hire","market":1,"pay":"salary"})",
       "error: order hire.pay: wage, docked, share or pawn, not salary"},
      {R"({"type":"hire","market":1,"branch":)" + cm + "}", "error: order hire.branch: no market " + cm},
      {R"({"type":"hire","market":1,"convoy":3,"branch":2,"pay":"pawn","payment":7,"candidate":null})",
       R"({"Hire":{"market":1,"post":{"Branch":2},"pay":{"Pawn":7.0},"wage":null,"months":null,"candidate":null}})"},
      // Posts and upbringing.
      {R"({"type":"assign","to":"study","kin":"player-k1"})", "error: order assign: not an object"},
      {R"({"type":"assign","to":{"type":"beside"},"kin":"player-k1"})", "error: order assign: no post beside"},
      {R"({"type":"assign","to":{"type":"attend"},"kin":"player-k1"})", "error: order assign: no market"},
      {R"({"type":"assign","to":{"type":"attend","market":)" + end + R"(},"kin":"player-k1"})",
       "error: order assign: no market " + end},
      {R"({"type":"assign","to":{"type":"convoy","id":"player-c3"},"kin":"player-k1"})",
       R"({"Assign":{"kin":2147483649,"to":{"Convoy":3}}})"},
      {R"({"type":"rear","to":{"type":"beside"},"kin":"player-k1"})", "error: order rear: no man"},
      {R"({"type":"rear","to":{"type":"school"},"kin":"player-k1"})",
       "error: order rear: no upbringing assignment school"},
      // Parties a man calls on.
      {R"({"type":"attend","on":"nobody","kin":"player-k1"})", "error: order attend: no party nobody"},
      {R"({"type":"attend","then":["trade",3],"kin":"player-k1"})", "error: order attend: no party "},
      {R"({"type":"attend","on":"household:councillor:","kin":"player-k1"})",
       "error: order attend: no party household:councillor:"},
      {R"({"type":"attend","on":"household:councillor:abcdefghijklmnopq","kin":"player-k1"})",
       "error: order attend: no party household:councillor:abcdefghijklmnopq"},
      {R"({"type":"attend","on":"household:minister:-:1","kin":"player-k1"})",
       "error: order attend: no party household:minister:-:1"},
      {R"({"type":"attend","on":"Officials","kin":"player-k1"})", "error: order attend: no party Officials"},
      {R"({"type":"ladyCalls","on":"household:minister:+1:-5"})",
       R"({"LadyCalls":{"on":{"Household":{"Drawn":{"slot":1,"term":-5}}}}})"},
      {R"({"type":"ladyCalls","on":"none"})", R"({"LadyCalls":{"on":null}})"},
      // Planted reports.
      {R"({"type":"plantNews","to":5,"market":1,"good":"rice","price":1})",
       "error: order plantNews.to: expected a house id"},
      {R"({"type":"plantNews","to":null,"market":1,"good":"rice","price":1})",
       "error: order plantNews: expected to (house) or at (town)"},
      {R"({"type":"plantNews","at":)" + cm + R"(,"market":1,"good":"rice","price":1})",
       "error: order plantNews.at: no market " + cm},
      {R"({"type":"plantNews","at":2,"market":1,"good":"rice","price":1})",
       R"({"PlantNews":{"target":{"Town":2},"market":1,"good":$rice,"price":1.0}})"},
      {R"({"type":"plantNews","to":"ah7","market":1,"good":"rice","price":1})",
       R"({"PlantNews":{"target":{"Merchant":{"slot":3,"generation":1}},"market":1,"good":$rice,"price":1.0}})"},
      // Offers.
      {R"({"type":"sendLetter","to":"Alpha","offer":[]})", "error: order sendLetter.offer: not an object"},
      {R"({"type":"sendLetter","to":"Alpha","offer":{"kind":"gift"}})",
       "error: order sendLetter.offer: no offer kind gift"},
      {R"({"type":"sendLetter","to":"Alpha","offer":{"amount":1}})", "error: order sendLetter.offer: no kind"},
      {R"({"type":"sendLetter","to":"Alpha","offer":{"kind":"payment","amount":1,"payer":"them"}})",
       R"(error: order sendLetter.offer.payer: me or you, not "them")"},
      {R"({"type":"sendLetter","to":"Alpha","offer":{"kind":"sale","market":)" + cm + "}}",
       "error: order sendLetter.offer.market: no market " + cm},
      {R"({"type":"sendLetter","to":"Alpha","offer":{"kind":"venture","convoy":"c2","good":"rice","buyAt":1,"sellAt":2,"qty":3,"maxPrice":4,"share":0.5,"guarantee":true}})",
       R"({"SendLetter":{"to":{"Played":2},"text":null,"reply_to":null,"offer":{"term":null,"terms":{"Venture":{"convoy":2,"good":$rice,"buy_at":1,"sell_at":2,"qty":3.0,"max_price":4.0,"min_price":null,"share":0.5,"days":null,"guarantee":true}}}}})"},
      {R"({"type":"sendLetter","to":"Alpha","offer":{"kind":"space","convoy":"c2","good":"rice","qty":3,"to":1,"freight":9,"shipper":"you"}})",
       R"({"SendLetter":{"to":{"Played":2},"text":null,"reply_to":null,"offer":{"term":null,"terms":{"Space":{"convoy":2,"good":$rice,"qty":3.0,"to":1,"freight":9.0,"shipper":"You"}}}}})"},
      {R"({"type":"sendLetter","to":"Nobody"})", "error: no house Nobody"},
      // Texts kept as JSON.
      {R"({"type":"setPlan"})", "error: order setPlan: no plan"},
      {R"({"type":"setPlan","plan":null})", R"({"SetPlan":{"plan":"null"}})"},
      {R"({"type":"tutor","person":null})", R"({"Tutor":{"person":null}})"},
      {R"({"type":"tutor"})", "error: order tutor: no person"},
      {R"({"type":"tutor","person":1})", "error: order tutor.person: not a string"},
      // The first failing key in reading order is the one reported.
      {R"({"type":"ruzhong","qty":"x","good":"gold","market":-1})", "error: order ruzhong: no convoy"},
      {R"({"type":"ruzhong","convoy":"c1","qty":"x","good":"gold","market":-1})",
       "error: order ruzhong.market: no market -1"},
      {R"({"type":"ruzhong","convoy":"c1","qty":"x","good":"gold","market":1})", "error: no good gold"},
  };
}

TEST(OrdersParse, ReadingRulesGiveTheirValuesOrTheirMessages) {
  for (const Case& c : rules()) {
    SCOPED_TRACE(c.json);
    EXPECT_EQ(parsed(c.json), goods_in(c.want));
  }
}

// Every key of every small object, taken away or given a value of the wrong kind: the
// parse gives an order or one message, and a message for a missing key names that key.
TEST(OrdersParse, MalformedKeysFailWithAMessageNamingTheKey) {
  const std::vector<boost::json::value> wrong = {
      nullptr, "x", "", 12.5, -1, 1e300, 18446744073709551615ULL, true,
      boost::json::array{}, boost::json::object{}, boost::json::parse(R"([{"a":[null]}])")};
  // The whole-number keys say what they expected rather than the key.
  const std::set<std::string> unnamed = {"invalid custody lot", "invalid shortfall",
                                         "setHandling needs a convoy or a warehouse market"};
  std::size_t failures = 0;
  for (const Case& c : every_type()) {
    const boost::json::object good = boost::json::parse(c.json).as_object();
    for (const auto& kv : good) {
      const std::string key(kv.key().data(), kv.key().size());
      if (key == "type") continue;
      SCOPED_TRACE(c.json + " without " + key);
      boost::json::object less = good;
      less.erase(key);
      auto r = protocol::order(world(), ids(), less);
      if (!r) {
        ++failures;
        const std::string& m = r.error().message;
        EXPECT_TRUE(m.find(key) != std::string::npos || unnamed.count(m)) << m;
      }
      for (const boost::json::value& w : wrong) {
        boost::json::object bad = good;
        bad[key] = w;
        auto b = protocol::order(world(), ids(), bad);
        if (!b) {
          ++failures;
          EXPECT_FALSE(b.error().message.empty()) << key << " = " << sim::json::to_text(w);
        }
      }
    }
  }
  // The sweep did reach the failures it is about.
  EXPECT_GT(failures, 500u);
}

// The five keys every order may carry, read after the kind's own.
TEST(OrdersParse, CommonKeysFollowTheKind) {
  struct Common {
    std::string json;
    std::optional<sim::orders::By> by;
    std::optional<sim::orders::System> system;
    std::optional<std::string> note;
    bool bad_goods;
    bool official_goods;
  };
  using sim::orders::By;
  using sim::orders::System;
  const std::vector<Common> cases = {
      {R"({"type":"layDownAim"})", {}, {}, {}, false, false},
      {R"({"type":"layDownAim","source":"player","system":"trade","rule":"r7","badGoods":true,"officialGoods":true})",
       By::Player, System::Trade, "r7", true, true},
      {R"({"type":"layDownAim","source":"auto","system":"workshops"})", By::Auto, System::Workshops, {}, false, false},
      {R"({"type":"layDownAim","source":"agent","system":"finance"})", By::Agent, System::Finance, {}, false, false},
      {R"({"type":"layDownAim","source":"plan","system":"kin"})", By::Plan, System::Kin, {}, false, false},
      {R"({"type":"layDownAim","source":"robot","system":"household","rule":5})", {}, System::Household, {}, false, false},
      {R"({"type":"layDownAim","source":"Player","system":3,"badGoods":"yes","officialGoods":1})", {}, {}, {}, false, false},
      {R"({"type":"layDownAim","source":null,"system":"state","rule":""})", {}, System::State, "", false, false},
  };
  for (const Common& c : cases) {
    SCOPED_TRACE(c.json);
    auto r = protocol::order(world(), ids(), boost::json::parse(c.json));
    ASSERT_TRUE(r) << r.error().message;
    EXPECT_EQ(r->by, c.by);
    EXPECT_EQ(r->system, c.system);
    EXPECT_EQ(r->note, c.note);
    EXPECT_EQ(r->bad_goods, c.bad_goods);
    EXPECT_EQ(r->official_goods, c.official_goods);
    EXPECT_FALSE(r->origin_value);
  }
  // A system that names none fails the order, but only once the kind has been read.
  EXPECT_EQ(parsed(R"({"type":"layDownAim","system":"army"})"), "error: no system army");
  EXPECT_EQ(parsed(R"({"type":"deposit","system":"army"})"), "error: order deposit: no amount");
}

// The id tables come from the state: houses by their id (not their display name), in
// house order.
TEST(OrdersParse, IdsNameTheStatesHousesByTheirId) {
  sim::state::State state;
  state.houses.list.resize(3);
  state.houses.list[0].id = "player";
  state.houses.list[1].id = "wang";
  state.houses.list[1].name = "Wang House";
  state.houses.list[2].id = "li-sons";
  const protocol::Ids from_state = protocol::Ids::state(state);
  ASSERT_EQ(from_state.houses.size(), 3u);

  auto kin = from_state.kin("li-sons-k2");
  ASSERT_TRUE(kin) << kin.error().message;
  EXPECT_EQ(*kin, 0x80000000u | (2u << 8) | 2u);
  EXPECT_EQ(from_state.kin("Wang House-k1").error().message, "no house Wang House");
  auto home = from_state.home("wang");
  ASSERT_TRUE(home) << home.error().message;
  EXPECT_EQ(std::get<sim::shops::owner::Played>(*home).house, sim::ids::HouseIx(1));
  // The merchants keep no households yet: "ah7" is only a house name that is missing.
  EXPECT_TRUE(from_state.homes.empty());
  EXPECT_EQ(from_state.home("ah7").error().message, "no house ah7");
}

}  // namespace t_orders_parse
