#pragma once
// The small values that orders and the records holding them share: who gave an order,
// its system, transport units, standing routes, switches, priorities, assignments and
// offers. Kept apart from the order kinds so that records naming these stay cheap to
// include.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/tagged.hpp"
#include "ids.hpp"
#include "save/codec.hpp"

namespace sim::orders {

// The names of an enumeration's variants, in order, give its count and its JSON value.
#define SIM_ORDERS_ENUM(E, ...)                                                  \
  inline constexpr auto k##E##Names = std::to_array<std::string_view>({__VA_ARGS__}); \
  constexpr std::uint32_t enum_count(E) { return k##E##Names.size(); }           \
  constexpr std::string_view name(E e) { return k##E##Names[static_cast<std::size_t>(e)]; }

enum class System : std::uint8_t { Trade, Workshops, Finance, Kin, Household, State };
SIM_ORDERS_ENUM(System, "Trade", "Workshops", "Finance", "Kin", "Household", "State")
// What `system_of` gives for an order of no system; never a `System`.
inline constexpr std::uint8_t kNoSystem = 6;

// Who gave an order.
enum class By : std::uint8_t { Player, Auto, Agent, Plan };
SIM_ORDERS_ENUM(By, "Player", "Auto", "Agent", "Plan")

enum class TradeTarget : std::uint8_t { Convoy, Warehouse, Pawnshop };
SIM_ORDERS_ENUM(TradeTarget, "Convoy", "Warehouse", "Pawnshop")
enum class Building : std::uint8_t { Warehouse, Workshop, Branch, Pawnshop, LeasedBranch };
SIM_ORDERS_ENUM(Building, "Warehouse", "Workshop", "Branch", "Pawnshop", "LeasedBranch")
enum class Unit : std::uint8_t { Boat, Cart, Ship, Pack };
SIM_ORDERS_ENUM(Unit, "Boat", "Cart", "Ship", "Pack")
enum class HaggleSide : std::uint8_t { Buy, Sell };
SIM_ORDERS_ENUM(HaggleSide, "Buy", "Sell")
enum class Posture : std::uint8_t { Grow, Steady, Safe };
SIM_ORDERS_ENUM(Posture, "Grow", "Steady", "Safe")
enum class MatchRank : std::uint8_t { Commoner, Gentry, Official };
SIM_ORDERS_ENUM(MatchRank, "Commoner", "Gentry", "Official")
enum class DraftAnswer : std::uint8_t { Serve, Substitute };
SIM_ORDERS_ENUM(DraftAnswer, "Serve", "Substitute")
enum class OfferSide : std::uint8_t { Me, You };
SIM_ORDERS_ENUM(OfferSide, "Me", "You")
enum class WordSeller : std::uint8_t { Teahouse, Host, Broker };
SIM_ORDERS_ENUM(WordSeller, "Teahouse", "Host", "Broker")
enum class RemedyHow : std::uint8_t { Dock, Dismiss, Guarantor, Court };
SIM_ORDERS_ENUM(RemedyHow, "Dock", "Dismiss", "Guarantor", "Court")

#undef SIM_ORDERS_ENUM

// Counts of transport units of each kind.
struct Units {
  double boat = 0;
  double cart = 0;
  double ship = 0;
  double pack = 0;
  SIM_NAMED_FIELDS(Units, boat, cart, ship, pack)
};

struct StopLine {
  ids::Good good;
  double qty = 0;
  double price = 0;
  SIM_NAMED_FIELDS(StopLine, good, qty, price)
};
struct StandingStop {
  ids::Mkt market;
  std::vector<StopLine> buy;
  std::vector<StopLine> sell;
  SIM_NAMED_FIELDS(StandingStop, market, buy, sell)
};
struct StandingRoute {
  std::vector<StandingStop> stops;
  bool looped = false;  // the route starts again at its first stop
  SIM_NAMED_FIELDS(StandingRoute, stops, looped)
};

// What a switch hands to the automation or takes back: a system, a convoy or a workshop
// (the convoy and the workshop are named by the order's id).
namespace switches {
struct System {
  orders::System system{};
  SIM_TAG_ONE(System, system)
};
struct Convoy {
  SIM_TAG_UNIT(Convoy)
};
struct Workshop {
  SIM_TAG_UNIT(Workshop)
};
}  // namespace switches
using Switch = std::variant<switches::System, switches::Convoy, switches::Workshop>;

struct Priorities {
  Posture posture{};
  std::optional<double> reserve;
  std::optional<double> share_trade;
  std::optional<double> share_workshops;
  std::vector<ids::Good> avoid_goods;
  std::vector<std::uint16_t> avoid_provinces;
  SIM_NAMED_FIELDS(Priorities, posture, reserve, share_trade, share_workshops, avoid_goods,
                   avoid_provinces)
};

namespace offer_terms {
struct Payment {
  double amount = 0;
  std::optional<OfferSide> payer;
  SIM_TAG_NAMED(Payment, amount, payer)
};
struct Sale {
  ids::Mkt market;
  ids::Good good;
  double qty = 0;
  double price = 0;
  std::optional<OfferSide> seller;
  SIM_TAG_NAMED(Sale, market, good, qty, price, seller)
};
struct Loan {
  double amount = 0;
  double rate = 0;
  double months = 0;
  std::optional<OfferSide> lender;
  SIM_TAG_NAMED(Loan, amount, rate, months, lender)
};
struct Partnership {
  std::uint32_t convoy = 0;
  ids::Good good;
  ids::Mkt buy_at;
  ids::Mkt sell_at;
  double qty = 0;
  double max_price = 0;
  std::optional<double> min_price;
  double share = 0;
  std::optional<double> days;
  SIM_TAG_NAMED(Partnership, convoy, good, buy_at, sell_at, qty, max_price, min_price, share, days)
};
struct Venture {
  std::uint32_t convoy = 0;
  ids::Good good;
  ids::Mkt buy_at;
  ids::Mkt sell_at;
  double qty = 0;
  double max_price = 0;
  std::optional<double> min_price;
  double share = 0;
  std::optional<double> days;
  bool guarantee = false;
  SIM_TAG_NAMED(Venture, convoy, good, buy_at, sell_at, qty, max_price, min_price, share, days,
                guarantee)
};
struct Space {
  std::uint32_t convoy = 0;
  ids::Good good;
  double qty = 0;
  ids::Mkt to;
  double freight = 0;
  std::optional<OfferSide> shipper;
  SIM_TAG_NAMED(Space, convoy, good, qty, to, freight, shipper)
};
struct FarmShare {
  ids::Mkt market;
  double share = 0;
  SIM_TAG_NAMED(FarmShare, market, share)
};
struct Guarantee {
  double amount = 0;
  double months = 0;
  std::optional<OfferSide> guarantor;
  SIM_TAG_NAMED(Guarantee, amount, months, guarantor)
};
struct Placement {
  double amount = 0;
  SIM_TAG_NAMED(Placement, amount)
};
}  // namespace offer_terms
using OfferTerms =
    std::variant<offer_terms::Payment, offer_terms::Sale, offer_terms::Loan,
                 offer_terms::Partnership, offer_terms::Venture, offer_terms::Space,
                 offer_terms::FarmShare, offer_terms::Guarantee, offer_terms::Placement>;

struct OfferSpec {
  std::optional<double> term;  // days the offer stands
  OfferTerms terms;
  SIM_NAMED_FIELDS(OfferSpec, term, terms)
};

// With whom a false report is planted.
namespace plant_target {
struct Merchant {
  ids::Id id;
  SIM_TAG_ONE(Merchant, id)
};
struct House {
  ids::HouseIx house;
  SIM_TAG_ONE(House, house)
};
struct Town {
  ids::Mkt market;
  SIM_TAG_ONE(Town, market)
};
}  // namespace plant_target
using PlantTarget = std::variant<plant_target::Merchant, plant_target::House, plant_target::Town>;

namespace hire_post {
struct Convoy {
  std::uint32_t convoy = 0;
  SIM_TAG_ONE(Convoy, convoy)
};
struct Branch {
  ids::Mkt market;
  SIM_TAG_ONE(Branch, market)
};
}  // namespace hire_post
using HirePost = std::variant<hire_post::Convoy, hire_post::Branch>;

namespace hire_pay {
struct Wage {
  SIM_TAG_UNIT(Wage)
};
struct Docked {
  SIM_TAG_UNIT(Docked)
};
struct Share {
  double share = 0;
  SIM_TAG_ONE(Share, share)
};
struct Pawn {
  double pawn = 0;
  SIM_TAG_ONE(Pawn, pawn)
};
}  // namespace hire_pay
using HirePay = std::variant<hire_pay::Wage, hire_pay::Docked, hire_pay::Share, hire_pay::Pawn>;

// Whom a young man learns beside: a man or kin of the house, or an agent (its table and
// number).
namespace mentor {
struct Man {
  std::uint32_t man = 0;
  SIM_TAG_ONE(Man, man)
};
struct Agent {
  std::uint16_t table = 0;
  std::uint32_t agent = 0;
  SIM_TAG_PAIR(Agent, table, agent)
};
}  // namespace mentor
using Mentor = std::variant<mentor::Man, mentor::Agent>;

namespace assignment {
struct None {
  SIM_TAG_UNIT(None)
};
struct Convoy {
  std::uint32_t convoy = 0;
  SIM_TAG_ONE(Convoy, convoy)
};
struct Branch {
  ids::Mkt market;
  SIM_TAG_ONE(Branch, market)
};
struct Study {
  SIM_TAG_UNIT(Study)
};
struct Office {
  SIM_TAG_UNIT(Office)
};
struct Attend {
  ids::Mkt market;
  SIM_TAG_ONE(Attend, market)
};
struct Beside {
  Mentor mentor;
  ids::Mkt at;
  bool joined = false;
  SIM_TAG_NAMED(Beside, mentor, at, joined)
};
}  // namespace assignment
using Assignment =
    std::variant<assignment::None, assignment::Convoy, assignment::Branch, assignment::Study,
                 assignment::Office, assignment::Attend, assignment::Beside>;

namespace rear_to {
struct None {
  SIM_TAG_UNIT(None)
};
struct Study {
  SIM_TAG_UNIT(Study)
};
struct Beside {
  Mentor mentor;
  SIM_TAG_ONE(Beside, mentor)
};
}  // namespace rear_to
using RearTo = std::variant<rear_to::None, rear_to::Study, rear_to::Beside>;

}  // namespace sim::orders
