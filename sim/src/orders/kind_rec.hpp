#pragma once
// The order kinds: everything a house can order, each variant with its fields in the
// order that is also its saved and written form. The variant index is the saved tag,
// so variants are only ever added at the end. This header is heavy to compile: records
// hold an order through `KindBox` (orders_rec.hpp), and only the code that reads or
// builds kinds includes it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "handling/mode_rec.hpp"
#include "ids.hpp"
#include "orders/values_rec.hpp"
#include "people/post_rec.hpp"
#include "shops_rec.hpp"
#include "twotax/broker_rec.hpp"

namespace sim::orders {


// The variants of `Kind`, by their tag.
namespace kind {
// 0
struct Buy {
  TradeTarget target{};
  std::optional<std::uint32_t> convoy{};
  ids::Mkt market{};
  ids::Good good{};
  double qty = 0;
  double max_price = 0;
  SIM_TAG_NAMED(Buy, target, convoy, market, good, qty, max_price)
};
// 1
struct Sell {
  TradeTarget target{};
  std::optional<std::uint32_t> convoy{};
  ids::Mkt market{};
  ids::Good good{};
  double qty = 0;
  double min_price = 0;
  bool credit = false;
  SIM_TAG_NAMED(Sell, target, convoy, market, good, qty, min_price, credit)
};
// 2
struct Move {
  std::uint32_t convoy = 0;
  ids::Mkt to{};
  SIM_TAG_NAMED(Move, convoy, to)
};
// 3
struct Store {
  std::uint32_t convoy = 0;
  ids::Mkt market{};
  ids::Good good{};
  double qty = 0;
  bool keeper = false;
  SIM_TAG_NAMED(Store, convoy, market, good, qty, keeper)
};
// 4
struct Withdraw {
  std::uint32_t convoy = 0;
  ids::Mkt market{};
  ids::Good good{};
  double qty = 0;
  SIM_TAG_NAMED(Withdraw, convoy, market, good, qty)
};
// 5
struct MovePawnGoods {
  ids::Mkt market{};
  std::optional<std::uint32_t> convoy{};
  ids::Good good{};
  double qty = 0;
  SIM_TAG_NAMED(MovePawnGoods, market, convoy, good, qty)
};
// 6
struct Build {
  Building building{};
  ids::Mkt market{};
  std::optional<std::uint16_t> workshop{};
  SIM_TAG_NAMED(Build, building, market, workshop)
};
// 7
struct Upgrade {
  std::uint32_t workshop = 0;
  SIM_TAG_NAMED(Upgrade, workshop)
};
// 8
struct CloseBranch {
  ids::Mkt market{};
  SIM_TAG_NAMED(CloseBranch, market)
};
// 9
struct Borrow {
  double amount = 0;
  std::optional<ids::Mkt> market{};
  SIM_TAG_NAMED(Borrow, amount, market)
};
// 10
struct Repay {
  std::uint32_t loan = 0;
  double amount = 0;
  SIM_TAG_NAMED(Repay, loan, amount)
};
// 11
struct Assign {
  std::uint32_t kin = 0;
  Assignment to{};
  SIM_TAG_NAMED(Assign, kin, to)
};
// 12
struct BuyTransport {
  std::uint32_t convoy = 0;
  Unit unit{};
  double n = 0;
  SIM_TAG_NAMED(BuyTransport, convoy, unit, n)
};
// 13
struct NewConvoy {
  ids::Mkt market{};
  std::uint32_t leader = 0;
  std::optional<Units> units{};
  SIM_TAG_NAMED(NewConvoy, market, leader, units)
};
// 14
struct Licence {
  std::uint32_t convoy = 0;
  std::optional<ids::Mkt> node{};
  SIM_TAG_NAMED(Licence, convoy, node)
};
// 15
struct SetWorkshop {
  std::uint32_t workshop = 0;
  bool running = false;
  SIM_TAG_NAMED(SetWorkshop, workshop, running)
};
// 16
struct Haggle {
  std::uint32_t convoy = 0;
  ids::Mkt market{};
  ids::Good good{};
  HaggleSide side{};
  std::vector<double> asks{};
  bool accept = false;
  SIM_TAG_NAMED(Haggle, convoy, market, good, side, asks, accept)
};
// 17
struct SetStanding {
  std::uint32_t convoy = 0;
  std::optional<StandingRoute> route{};
  SIM_TAG_NAMED(SetStanding, convoy, route)
};
// 18
struct SetSwitch {
  Switch switch_{};
  std::optional<std::uint32_t> id{};
  bool auto_ = false;
  SIM_TAG_NAMED(SetSwitch, switch_, id, auto_)
};
// 19
struct SetPriorities {
  Priorities priorities{};
  SIM_TAG_NAMED(SetPriorities, priorities)
};
// 20
struct SetAgent {
  std::vector<System> systems{};
  SIM_TAG_NAMED(SetAgent, systems)
};
// 21
struct Choose {
  std::uint32_t event = 0;
  std::uint32_t choice = 0;
  SIM_TAG_NAMED(Choose, event, choice)
};
// 22
struct Deposit {
  double amount = 0;
  SIM_TAG_NAMED(Deposit, amount)
};
// 23
struct WithdrawDeposit {
  double amount = 0;
  SIM_TAG_NAMED(WithdrawDeposit, amount)
};
// 24
struct AcceptContract {
  std::uint32_t offer = 0;
  std::optional<std::uint32_t> convoy{};
  SIM_TAG_NAMED(AcceptContract, offer, convoy)
};
// 25
struct Ruzhong {
  std::uint32_t convoy = 0;
  ids::Mkt market{};
  ids::Good good{};
  double qty = 0;
  SIM_TAG_NAMED(Ruzhong, convoy, market, good, qty)
};
// 26
struct Redeem {
  std::uint8_t voucher = 0;
  double n = 0;
  ids::Mkt market{};
  TradeTarget target{};
  std::optional<std::uint32_t> convoy{};
  SIM_TAG_NAMED(Redeem, voucher, n, market, target, convoy)
};
// 27
struct SellVoucher {
  std::uint8_t voucher = 0;
  double n = 0;
  SIM_TAG_NAMED(SellVoucher, voucher, n)
};
// 28
struct BuyVoucher {
  std::uint8_t voucher = 0;
  double n = 0;
  SIM_TAG_NAMED(BuyVoucher, voucher, n)
};
// 29
struct Marry {
  std::uint32_t kin = 0;
  MatchRank rank{};
  SIM_TAG_NAMED(Marry, kin, rank)
};
// 30
struct Propose {
  std::uint32_t kin = 0;
  shops::Owner house{};
  std::uint32_t spouse = 0;
  SIM_TAG_NAMED(Propose, kin, house, spouse)
};
// 31
struct AnswerProposal {
  std::uint32_t proposal = 0;
  bool accept = false;
  SIM_TAG_NAMED(AnswerProposal, proposal, accept)
};
// 32
struct CatchSonInLaw {
  std::uint32_t kin = 0;
  SIM_TAG_NAMED(CatchSonInLaw, kin)
};
// 33
struct BorderBuy {
  std::uint32_t convoy = 0;
  ids::Mkt market{};
  ids::Mkt partner{};
  ids::Good good{};
  double qty = 0;
  double limit = 0;
  SIM_TAG_NAMED(BorderBuy, convoy, market, partner, good, qty, limit)
};
// 34
struct BorderSell {
  std::uint32_t convoy = 0;
  ids::Mkt market{};
  ids::Mkt partner{};
  ids::Good good{};
  double qty = 0;
  double limit = 0;
  SIM_TAG_NAMED(BorderSell, convoy, market, partner, good, qty, limit)
};
// 35
struct FundPawnshop {
  ids::Mkt market{};
  double amount = 0;
  SIM_TAG_NAMED(FundPawnshop, market, amount)
};
// 36
struct DrawPawnshop {
  ids::Mkt market{};
  double amount = 0;
  SIM_TAG_NAMED(DrawPawnshop, market, amount)
};
// 37
struct ShiyiLoan {
  ids::Mkt market{};
  double amount = 0;
  SIM_TAG_NAMED(ShiyiLoan, market, amount)
};
// 38
struct Exchange {
  ids::Area from{};
  ids::Area to{};
  double amount = 0;
  SIM_TAG_NAMED(Exchange, from, to, amount)
};
// 39
struct MoveSeat {
  ids::Mkt market{};
  SIM_TAG_NAMED(MoveSeat, market)
};
// 40
struct SeaBorrow {
  std::uint32_t convoy = 0;
  double amount = 0;
  SIM_TAG_NAMED(SeaBorrow, convoy, amount)
};
// 41
struct SeaLend {
  ids::Mkt market{};
  double amount = 0;
  SIM_TAG_NAMED(SeaLend, market, amount)
};
// 42
struct LoadCoin {
  std::uint32_t convoy = 0;
  double amount = 0;
  SIM_TAG_NAMED(LoadCoin, convoy, amount)
};
// 43
struct UnloadCoin {
  std::uint32_t convoy = 0;
  SIM_TAG_NAMED(UnloadCoin, convoy)
};
// 44
struct CoinBuy {
  std::uint32_t convoy = 0;
  ids::Mkt market{};
  ids::Good good{};
  double qty = 0;
  double max_price = 0;
  SIM_TAG_NAMED(CoinBuy, convoy, market, good, qty, max_price)
};
// 45
struct AnswerDraft {
  DraftAnswer answer{};
  std::optional<std::uint32_t> kin{};
  SIM_TAG_NAMED(AnswerDraft, answer, kin)
};
// 46
struct ShiyiRepay {
  std::uint32_t loan = 0;
  double amount = 0;
  SIM_TAG_NAMED(ShiyiRepay, loan, amount)
};
// 47
struct AcceptChama {
  std::uint32_t offer = 0;
  std::uint32_t convoy = 0;
  ids::Mkt market{};
  SIM_TAG_NAMED(AcceptChama, offer, convoy, market)
};
// 48
struct SendLetter {
  shops::Owner to{};
  std::optional<std::string> text{};
  std::optional<std::uint32_t> reply_to{};
  std::optional<OfferSpec> offer{};
  SIM_TAG_NAMED(SendLetter, to, text, reply_to, offer)
};
// 49
struct AnswerOffer {
  std::uint32_t letter = 0;
  bool accept = false;
  SIM_TAG_NAMED(AnswerOffer, letter, accept)
};
// 50
struct StrikePatronLetter {
  std::string official{};
  SIM_TAG_NAMED(StrikePatronLetter, official)
};
// 51
struct SetPlan {
  std::string plan{};
  SIM_TAG_NAMED(SetPlan, plan)
};
// 52
struct PatchPlan {
  std::string patch{};
  SIM_TAG_NAMED(PatchPlan, patch)
};
// 53
struct Audit {
  std::uint32_t kin = 0;
  SIM_TAG_NAMED(Audit, kin)
};
// 54
struct MoveHidden {
  std::uint32_t convoy = 0;
  ids::Mkt to{};
  SIM_TAG_NAMED(MoveHidden, convoy, to)
};
// 55
struct Hire {
  ids::Mkt market{};
  std::optional<HirePost> post{};
  HirePay pay{};
  std::optional<double> wage{};
  std::optional<double> months{};
  std::optional<std::string> candidate{};
  SIM_TAG_NAMED(Hire, market, post, pay, wage, months, candidate)
};
// 56
struct Remedy {
  std::uint32_t hand = 0;
  RemedyHow how{};
  SIM_TAG_NAMED(Remedy, hand, how)
};
// 57
struct TakeCapital {
  double amount = 0;
  std::optional<double> months{};
  std::optional<double> share{};
  std::optional<ids::Mkt> market{};
  SIM_TAG_NAMED(TakeCapital, amount, months, share, market)
};
// 58
struct BuyLand {
  ids::Mkt market{};
  double amount = 0;
  bool garden = false;
  std::optional<double> max_years{};
  SIM_TAG_NAMED(BuyLand, market, amount, garden, max_years)
};
// 59
struct SellLand {
  ids::Mkt market{};
  double amount = 0;
  bool garden = false;
  SIM_TAG_NAMED(SellLand, market, amount, garden)
};
// 60
struct Rent {
  ids::Mkt market{};
  std::optional<double> jian{};
  SIM_TAG_NAMED(Rent, market, jian)
};
// 61
struct EndLease {
  ids::Mkt market{};
  SIM_TAG_NAMED(EndLease, market)
};
// 62
struct LetWarehouse {
  ids::Mkt market{};
  std::optional<double> jian{};
  SIM_TAG_NAMED(LetWarehouse, market, jian)
};
// 63
struct Advance {
  ids::Mkt market{};
  ids::Good good{};
  double qty = 0;
  double price = 0;
  double months = 0;
  SIM_TAG_NAMED(Advance, market, good, qty, price, months)
};
// 64
struct BidFarm {
  ids::Mkt market{};
  double places = 0;
  double bid = 0;
  SIM_TAG_NAMED(BidFarm, market, places, bid)
};
// 65
struct Adopt {
  std::uint32_t kin = 0;
  SIM_TAG_NAMED(Adopt, kin)
};
// 66
struct BuyRank {
  std::uint32_t kin = 0;
  std::string rank{};
  SIM_TAG_NAMED(BuyRank, kin, rank)
};
// 67
struct DrawDowry {
  std::uint32_t kin = 0;
  double amount = 0;
  SIM_TAG_NAMED(DrawDowry, kin, amount)
};
// 68
struct Situation {
  std::string situation{};
  std::string item{};
  std::optional<std::string> choice{};
  std::optional<std::string> reason{};
  SIM_TAG_NAMED(Situation, situation, item, choice, reason)
};
// 69
struct Mission {
  std::string item{};
  std::optional<std::string> choice{};
  std::optional<std::string> reason{};
  SIM_TAG_NAMED(Mission, item, choice, reason)
};
// 70
struct SignXingqingLease {
  SIM_TAG_UNIT(SignXingqingLease)
};
// 71
struct PayXingqingRent {
  std::uint32_t convoy = 0;
  SIM_TAG_NAMED(PayXingqingRent, convoy)
};
// 72
struct RegisterXingqingKin {
  std::uint32_t kin = 0;
  SIM_TAG_NAMED(RegisterXingqingKin, kin)
};
// 73
struct EnterLiaoExam {
  std::uint32_t kin = 0;
  SIM_TAG_NAMED(EnterLiaoExam, kin)
};
// 74
struct EnterXiaSchool {
  std::uint32_t kin = 0;
  SIM_TAG_NAMED(EnterXiaSchool, kin)
};
// 75
struct SignXingqingLeaseWithKin {
  std::uint32_t kin = 0;
  SIM_TAG_NAMED(SignXingqingLeaseWithKin, kin)
};
// 76
struct BorderBarter {
  std::uint32_t convoy = 0;
  ids::Mkt market{};
  ids::Good give{};
  double give_qty = 0;
  ids::Good take{};
  double take_qty = 0;
  double max_payment = 0;
  SIM_TAG_NAMED(BorderBarter, convoy, market, give, give_qty, take, take_qty, max_payment)
};
// 77
struct SignXingqingSecondLease {
  std::optional<std::uint32_t> kin{};
  SIM_TAG_NAMED(SignXingqingSecondLease, kin)
};
// 78
struct PayXingqingTermRent {
  std::uint32_t convoy = 0;
  std::int32_t signed_day = 0;
  SIM_TAG_NAMED(PayXingqingTermRent, convoy, signed_day)
};
// 79
struct ServeContract {
  std::uint32_t contract = 0;
  std::uint32_t convoy = 0;
  SIM_TAG_NAMED(ServeContract, contract, convoy)
};
// 80
struct BuyFromMakers {
  std::uint32_t convoy = 0;
  ids::Mkt market{};
  ids::Good good{};
  double qty = 0;
  double max_price = 0;
  SIM_TAG_NAMED(BuyFromMakers, convoy, market, good, qty, max_price)
};
// 81
struct MoveOwnBoats {
  std::uint32_t convoy = 0;
  ids::Mkt to{};
  SIM_TAG_NAMED(MoveOwnBoats, convoy, to)
};
// 82
struct Attend {
  std::uint32_t kin = 0;
  std::optional<people::post::On> on{};
  std::vector<people::post::On> then{};
  bool call = false;
  SIM_TAG_NAMED(Attend, kin, on, then, call)
};
// 83
struct WatchParty {
  ids::Mkt market{};
  std::string person{};
  bool watch = false;
  SIM_TAG_NAMED(WatchParty, market, person, watch)
};
// 84
struct UseBroker {
  ids::Mkt market{};
  std::optional<std::string> person{};
  SIM_TAG_NAMED(UseBroker, market, person)
};
// 85
struct LeaveGoods {
  std::uint32_t convoy = 0;
  ids::Mkt market{};
  std::string person{};
  ids::Good good{};
  double qty = 0;
  SIM_TAG_NAMED(LeaveGoods, convoy, market, person, good, qty)
};
// 86
struct CollectGoods {
  std::uint32_t convoy = 0;
  ids::Mkt market{};
  std::uint32_t lot = 0;
  SIM_TAG_NAMED(CollectGoods, convoy, market, lot)
};
// 87
struct SellCustody {
  std::uint32_t lot = 0;
  double min_price = 0;
  SIM_TAG_NAMED(SellCustody, lot, min_price)
};
// 88
struct ReportShortfall {
  std::uint32_t claim = 0;
  SIM_TAG_NAMED(ReportShortfall, claim)
};
// 89
struct HoldTax {
  bool hold = false;
  SIM_TAG_NAMED(HoldTax, hold)
};
// 90
struct VillageTax {
  bool press = false;
  SIM_TAG_NAMED(VillageTax, press)
};
// 91
struct TaxBroker {
  ids::Mkt market{};
  twotax::broker::Terms terms{};
  SIM_TAG_NAMED(TaxBroker, market, terms)
};
// 92
struct BuyWord {
  ids::Mkt market{};
  WordSeller seller{};
  bool far = false;
  SIM_TAG_NAMED(BuyWord, market, seller, far)
};
// 93
struct PlantNews {
  PlantTarget target{};
  ids::Mkt market{};
  ids::Good good{};
  double price = 0;
  SIM_TAG_NAMED(PlantNews, target, market, good, price)
};
// 94
struct OpenShop {
  ids::Mkt market{};
  SIM_TAG_NAMED(OpenShop, market)
};
// 95
struct StockShop {
  ids::Mkt market{};
  std::optional<std::uint32_t> convoy{};
  ids::Good good{};
  double qty = 0;
  SIM_TAG_NAMED(StockShop, market, convoy, good, qty)
};
// 96
struct CloseShop {
  ids::Mkt market{};
  SIM_TAG_NAMED(CloseShop, market)
};
// 97
struct PlaceAgent {
  ids::Mkt market{};
  double amount = 0;
  SIM_TAG_NAMED(PlaceAgent, market, amount)
};
// 98
struct RecallAgent {
  std::uint32_t agent = 0;
  SIM_TAG_NAMED(RecallAgent, agent)
};
// 99
struct ReckonAgent {
  std::uint32_t agent = 0;
  SIM_TAG_NAMED(ReckonAgent, agent)
};
// 100
struct ShopOffer {
  ids::Mkt market{};
  ids::Good good{};
  double qty = 0;
  double price = 0;
  bool credit = false;
  SIM_TAG_NAMED(ShopOffer, market, good, qty, price, credit)
};
// 101
struct BringDebt {
  std::string debt{};
  SIM_TAG_NAMED(BringDebt, debt)
};
// 102
struct MovePrepared {
  std::uint32_t convoy = 0;
  ids::Mkt to{};
  bool hidden = false;
  bool own_boats = false;
  std::uint16_t guards = 0;
  bool company = false;
  bool sail_in_storm = false;
  SIM_TAG_NAMED(MovePrepared, convoy, to, hidden, own_boats, guards, company, sail_in_storm)
};
// 103
struct Tutor {
  std::optional<std::string> person{};
  SIM_TAG_NAMED(Tutor, person)
};
// 104
struct Rear {
  std::uint32_t kin = 0;
  RearTo to{};
  SIM_TAG_NAMED(Rear, kin, to)
};
// 105
struct LadyCalls {
  std::optional<people::post::On> on{};
  SIM_TAG_NAMED(LadyCalls, on)
};
// 106
struct AcceptContractPart {
  std::uint32_t offer = 0;
  std::optional<std::uint32_t> convoy{};
  double qty = 0;
  SIM_TAG_NAMED(AcceptContractPart, offer, convoy, qty)
};
// 107
struct SellTransport {
  std::uint32_t convoy = 0;
  Unit unit{};
  double count = 0;
  SIM_TAG_NAMED(SellTransport, convoy, unit, count)
};
// 108
struct TakeAim {
  std::string aim{};
  std::optional<std::uint32_t> heir{};
  SIM_TAG_NAMED(TakeAim, aim, heir)
};
// 109
struct LayDownAim {
  SIM_TAG_UNIT(LayDownAim)
};
// 110
struct SetHandling {
  std::optional<std::uint32_t> convoy{};
  std::optional<ids::Mkt> market{};
  handling::Mode mode{};
  SIM_TAG_NAMED(SetHandling, convoy, market, mode)
};
}  // namespace kind

// One order of a house: a variant with its fields.
struct Kind {
  std::variant<kind::Buy,
                 kind::Sell,
                 kind::Move,
                 kind::Store,
                 kind::Withdraw,
                 kind::MovePawnGoods,
                 kind::Build,
                 kind::Upgrade,
                 kind::CloseBranch,
                 kind::Borrow,
                 kind::Repay,
                 kind::Assign,
                 kind::BuyTransport,
                 kind::NewConvoy,
                 kind::Licence,
                 kind::SetWorkshop,
                 kind::Haggle,
                 kind::SetStanding,
                 kind::SetSwitch,
                 kind::SetPriorities,
                 kind::SetAgent,
                 kind::Choose,
                 kind::Deposit,
                 kind::WithdrawDeposit,
                 kind::AcceptContract,
                 kind::Ruzhong,
                 kind::Redeem,
                 kind::SellVoucher,
                 kind::BuyVoucher,
                 kind::Marry,
                 kind::Propose,
                 kind::AnswerProposal,
                 kind::CatchSonInLaw,
                 kind::BorderBuy,
                 kind::BorderSell,
                 kind::FundPawnshop,
                 kind::DrawPawnshop,
                 kind::ShiyiLoan,
                 kind::Exchange,
                 kind::MoveSeat,
                 kind::SeaBorrow,
                 kind::SeaLend,
                 kind::LoadCoin,
                 kind::UnloadCoin,
                 kind::CoinBuy,
                 kind::AnswerDraft,
                 kind::ShiyiRepay,
                 kind::AcceptChama,
                 kind::SendLetter,
                 kind::AnswerOffer,
                 kind::StrikePatronLetter,
                 kind::SetPlan,
                 kind::PatchPlan,
                 kind::Audit,
                 kind::MoveHidden,
                 kind::Hire,
                 kind::Remedy,
                 kind::TakeCapital,
                 kind::BuyLand,
                 kind::SellLand,
                 kind::Rent,
                 kind::EndLease,
                 kind::LetWarehouse,
                 kind::Advance,
                 kind::BidFarm,
                 kind::Adopt,
                 kind::BuyRank,
                 kind::DrawDowry,
                 kind::Situation,
                 kind::Mission,
                 kind::SignXingqingLease,
                 kind::PayXingqingRent,
                 kind::RegisterXingqingKin,
                 kind::EnterLiaoExam,
                 kind::EnterXiaSchool,
                 kind::SignXingqingLeaseWithKin,
                 kind::BorderBarter,
                 kind::SignXingqingSecondLease,
                 kind::PayXingqingTermRent,
                 kind::ServeContract,
                 kind::BuyFromMakers,
                 kind::MoveOwnBoats,
                 kind::Attend,
                 kind::WatchParty,
                 kind::UseBroker,
                 kind::LeaveGoods,
                 kind::CollectGoods,
                 kind::SellCustody,
                 kind::ReportShortfall,
                 kind::HoldTax,
                 kind::VillageTax,
                 kind::TaxBroker,
                 kind::BuyWord,
                 kind::PlantNews,
                 kind::OpenShop,
                 kind::StockShop,
                 kind::CloseShop,
                 kind::PlaceAgent,
                 kind::RecallAgent,
                 kind::ReckonAgent,
                 kind::ShopOffer,
                 kind::BringDebt,
                 kind::MovePrepared,
                 kind::Tutor,
                 kind::Rear,
                 kind::LadyCalls,
                 kind::AcceptContractPart,
                 kind::SellTransport,
                 kind::TakeAim,
                 kind::LayDownAim,
                 kind::SetHandling> v;
  SIM_FIELDS(v)

  // Copying, moving, destroying and comparing a kind instantiate code for every
  // alternative; they are defined once, in kind.cpp, instead of in every source that
  // holds a kind.
  using Variant = decltype(v);
  // The tag of an alternative's type; the number of kinds for any other type.
  template <class K>
  static constexpr std::size_t tag_of = [] {
    return []<class... A>(std::type_identity<std::variant<A...>>) {
      constexpr bool same[] = {std::is_same_v<K, A>...};
      for (std::size_t i = 0; i < sizeof...(A); ++i)
        if (same[i]) return i;
      return sizeof...(A);
    }(std::type_identity<Variant>{});
  }();

  Kind();
  // A kind from one of its alternatives. Placing a value in a variant this wide costs
  // code for every alternative before it, so it is done once in kind.cpp by the tag.
  template <class K>
    requires(tag_of<std::remove_cvref_t<K>> < std::variant_size_v<Variant>)
  Kind(K&& k) {  // NOLINT(google-explicit-constructor): a kind is its variant's value
    constexpr std::size_t tag = tag_of<std::remove_cvref_t<K>>;
    if constexpr (std::is_lvalue_reference_v<K> || std::is_const_v<std::remove_reference_t<K>>)
      copy_in(tag, &k);
    else
      move_in(tag, &k);
  }
  explicit Kind(Variant&& x);
  Kind(const Kind&);
  Kind(Kind&&) noexcept;
  Kind& operator=(const Kind&);
  Kind& operator=(Kind&&) noexcept;
  ~Kind();
  bool operator==(const Kind&) const;

 private:
  void copy_in(std::size_t tag, const void* from);
  void move_in(std::size_t tag, void* from);

 public:

  // The order's name on the wire; four variants take it from a field.
  std::string_view type_name() const;
  // The market the order names, where it names one as its place.
  std::optional<ids::Mkt> market() const;
};

inline constexpr std::size_t kKinds = 111;
static_assert(std::variant_size_v<decltype(Kind::v)> == kKinds);

}  // namespace sim::orders
