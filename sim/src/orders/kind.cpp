// The three pure answers about an order kind: its wire name, its market, its system.
#include <array>
#include <concepts>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <variant>

#include "orders.hpp"
#include "orders/kind_rec.hpp"
#include "orders_rec.hpp"

namespace sim::orders {

namespace kind_answers {

// Wire names by tag; the four that depend on a field are settled in `type_name`.
constexpr std::array<std::string_view, kKinds> kWire{
    "buy", "sell", "move", "store", "withdraw", "movePawnGoods", "build", "upgrade",
    "closeBranch", "borrow", "repay", "assign", "buyTransport", "newConvoy", "licence",
    "setWorkshop", "haggle", "setStanding", "setSwitch", "setPriorities", "setAgent", "choose",
    "deposit", "withdrawDeposit", "acceptContract", "ruzhong", "redeem", "sellVoucher",
    "buyVoucher", "marry", "propose", "answerProposal", "catchSonInLaw", "borderBuy",
    "borderSell", "fundPawnshop", "drawPawnshop", "shiyiLoan", "exchange", "moveSeat",
    "seaBorrow", "seaLend", "loadCoin", "unloadCoin", "coinBuy", "answerDraft", "shiyiRepay",
    "acceptChama", "sendLetter", "answerOffer", "strikePatronLetter", "setPlan", "patchPlan",
    "audit", "moveHidden", "hire", "remedy", "takeCapital", "buyLand", "sellLand", "rent",
    "endLease", "letWarehouse", "advance", "bidFarm", "adopt", "buyRank", "drawDowry",
    "situation", "mission", "signXingqingLease", "payXingqingRent", "registerXingqingKin",
    "enterLiaoExam", "enterXiaSchool", "signXingqingLease", "borderBarter",
    "signXingqingSecondLease", "payXingqingRent", "serveContract", "buyFromMakers",
    "moveOwnBoats", "attend", "watchParty", "useBroker", "leaveGoods", "collectGoods",
    "sellCustody", "reportShortfall", "holdTax", "villageTax", "taxBroker", "buyWord",
    "plantNews", "openShop", "stockShop", "closeShop", "placeAgent", "recallAgent",
    "reckonAgent", "shopOffer", "bringDebt", "move", "tutor", "rear", "ladyCalls",
    "acceptContract", "sellTransport", "takeAim", "layDownAim", "setHandling"};

constexpr std::uint8_t T = 0, W = 1, F = 2, K = 3, H = 4, S = 5, N = kNoSystem;
// Systems by tag; `Sell`, `Build` and `Assign` are settled in `system_of`.
constexpr std::array<std::uint8_t, kKinds> kSystem{
    T, T, T, T, T, F, T, W, K, F,  // 0-9
    F, K, T, T, T, W, T, T, N, N,  // 10-19
    N, N, F, F, S, S, S, S, S, H,  // 20-29
    H, H, H, T, T, F, F, F, F, H,  // 30-39
    T, F, T, T, T, H, F, S, H, H,  // 40-49
    H, T, T, K, T, K, K, F, F, F,  // 50-59
    T, T, T, T, S, H, H, H, H, H,  // 60-69
    F, F, H, H, H, F, T, F, F, S,  // 70-79
    T, T, K, T, T, T, T, T, S, F,  // 80-89
    F, F, T, T, T, T, T, T, T, T,  // 90-99
    T, F, T, H, H, H, S, T, H, H,  // 100-109
    T};

// The kinds whose `market` is the place the order acts at. Others that carry a market
// field (a loan's, a rent's, a bid's...) do not name it as their place.
constexpr std::array<std::size_t, 31> kMarketKinds{0,  1,  3,  4,  5,  6,  8,  13, 16, 25, 26,
                                                   33, 34, 35, 36, 37, 39, 41, 44, 47, 76, 80,
                                                   83, 84, 85, 86, 91, 94, 95, 96, 100};
constexpr std::array<bool, kKinds> kNamesMarket = [] {
  std::array<bool, kKinds> a{};
  for (std::size_t k : kMarketKinds) a[k] = true;
  return a;
}();

}  // namespace kind_answers

std::string_view Kind::type_name() const {
  if (const auto* b = std::get_if<kind::Build>(&v))
    return b->building == Building::Pawnshop ? "build:pawnshop" : "build";
  if (const auto* l = std::get_if<kind::BuyLand>(&v)) return l->garden ? "buyGarden" : "buyLand";
  if (const auto* l = std::get_if<kind::SellLand>(&v)) return l->garden ? "sellGarden" : "sellLand";
  if (const auto* m = std::get_if<kind::MovePrepared>(&v))
    return m->hidden ? "moveHidden" : m->own_boats ? "moveOwnBoats" : "move";
  return kind_answers::kWire[v.index()];
}

std::optional<ids::Mkt> Kind::market() const {
  if (const auto* h = std::get_if<kind::SetHandling>(&v)) return h->market;
  if (!kind_answers::kNamesMarket[v.index()]) return std::nullopt;
  return std::visit(
      [](const auto& k) -> std::optional<ids::Mkt> {
        if constexpr (requires { { k.market } -> std::same_as<const ids::Mkt&>; })
          return k.market;
        else
          return std::nullopt;
      },
      v);
}

std::uint8_t system_of(const Kind& kind) {
  if (const auto* s = std::get_if<kind::Sell>(&kind.v))
    return static_cast<std::uint8_t>(s->target == TradeTarget::Pawnshop ? System::Finance
                                                                         : System::Trade);
  if (const auto* b = std::get_if<kind::Build>(&kind.v)) {
    switch (b->building) {
      case Building::Warehouse: return static_cast<std::uint8_t>(System::Trade);
      case Building::Workshop: return static_cast<std::uint8_t>(System::Workshops);
      case Building::Pawnshop: return static_cast<std::uint8_t>(System::Finance);
      case Building::Branch:
      case Building::LeasedBranch: return static_cast<std::uint8_t>(System::Kin);
    }
  }
  if (const auto* a = std::get_if<kind::Assign>(&kind.v))
    return static_cast<std::uint8_t>(std::holds_alternative<assignment::Study>(a->to)
                                         ? System::Household
                                         : System::Kin);
  return kind_answers::kSystem[kind.v.index()];
}

Kind::Kind() = default;
Kind::Kind(Variant&& x) : v(std::move(x)) {}

namespace {
using Variant = Kind::Variant;
template <std::size_t... I>
constexpr auto copiers(std::index_sequence<I...>) {
  return std::array<void (*)(Variant&, const void*), sizeof...(I)>{
      +[](Variant& v, const void* from) {
        v.template emplace<I>(*static_cast<const std::variant_alternative_t<I, Variant>*>(from));
      }...};
}
template <std::size_t... I>
constexpr auto movers(std::index_sequence<I...>) {
  return std::array<void (*)(Variant&, void*), sizeof...(I)>{+[](Variant& v, void* from) {
    v.template emplace<I>(std::move(*static_cast<std::variant_alternative_t<I, Variant>*>(from)));
  }...};
}
constexpr auto kCopiers = copiers(std::make_index_sequence<kKinds>{});
constexpr auto kMovers = movers(std::make_index_sequence<kKinds>{});
}  // namespace

void Kind::copy_in(std::size_t tag, const void* from) { kCopiers[tag](v, from); }
void Kind::move_in(std::size_t tag, void* from) { kMovers[tag](v, from); }
Kind::Kind(const Kind&) = default;
Kind::Kind(Kind&&) noexcept = default;
Kind& Kind::operator=(const Kind&) = default;
Kind& Kind::operator=(Kind&&) noexcept = default;
Kind::~Kind() = default;
bool Kind::operator==(const Kind&) const = default;

KindBox::KindBox() : p_(std::make_unique<Kind>()) {}
KindBox::KindBox(const Kind& kind) : p_(std::make_unique<Kind>(kind)) {}
KindBox::KindBox(Kind&& kind) : p_(std::make_unique<Kind>(std::move(kind))) {}
KindBox::KindBox(const KindBox& other)
    : p_(other.p_ ? std::make_unique<Kind>(*other.p_) : nullptr) {}
KindBox::KindBox(KindBox&& other) noexcept = default;
KindBox& KindBox::operator=(const KindBox& other) {
  if (this == &other) return *this;
  if (other.p_) *this = *other.p_;
  else p_.reset();
  return *this;
}
KindBox& KindBox::operator=(KindBox&& other) noexcept = default;
KindBox& KindBox::operator=(const Kind& kind) {
  if (p_) *p_ = kind;
  else p_ = std::make_unique<Kind>(kind);
  return *this;
}
KindBox& KindBox::operator=(Kind&& kind) {
  if (p_) *p_ = std::move(kind);
  else p_ = std::make_unique<Kind>(std::move(kind));
  return *this;
}
KindBox::~KindBox() = default;

bool KindBox::operator==(const KindBox& other) const {
  if (!p_ || !other.p_) return p_ == other.p_;
  return *p_ == *other.p_;
}

}  // namespace sim::orders
