#pragma once
// Who is trading, owing or deciding, whatever kind of actor it is: a house, a non-player
// merchant agent or one of its nine planners, a border trader, a foreign sea trader or a
// private lender. The debt register keys debts by it; trade credit and the merchants'
// decisions ask it for their terms.
#include <array>
#include <cstdint>
#include <optional>
#include <variant>

#include "ids.hpp"
#include "save/codec.hpp"

namespace sim::trading_party {

struct House {
  ids::HouseIx house;
  SIM_FIELDS(house)
  auto operator<=>(const House&) const = default;
};
// A merchant agent as a whole.
struct Agent {
  ids::Id agent;
  SIM_FIELDS(agent)
  auto operator<=>(const Agent&) const = default;
};
// One of an agent's nine planners, by its lenience and caution axes (each −1, 0 or +1).
// Saved with its axes as one raw byte each.
struct Planner {
  ids::Id agent;
  std::int8_t lenience = 0;
  std::int8_t caution = 0;
  auto operator<=>(const Planner&) const = default;
  void save(save::Writer& w) const;
  void load(save::Reader& r);
  // 0 to 8: (lenience + 1) × 3 + (caution + 1).
  std::uint8_t number() const;
};
struct BorderTrader {
  std::uint64_t index = 0;
  SIM_FIELDS(index)
  auto operator<=>(const BorderTrader&) const = default;
};
struct SeaTrader {
  std::uint64_t index = 0;
  SIM_FIELDS(index)
  auto operator<=>(const SeaTrader&) const = default;
};
struct Lender {
  std::uint64_t index = 0;
  SIM_FIELDS(index)
  auto operator<=>(const Lender&) const = default;
};

struct TradingParty {
  std::variant<House, Agent, Planner, BorderTrader, SeaTrader, Lender> who;
  SIM_FIELDS(who)
  auto operator<=>(const TradingParty&) const = default;

  // The planner a venture of this kind byte answers to: lenience k / 3 − 1, caution
  // k mod 3 − 1; a missing kind or one above 8 gives the middle planner.
  static TradingParty planner_of(ids::Id agent, std::optional<std::uint8_t> kind);
};

// A disposition: 0 gambler flag, 1 hardy flag, then axes (−1 first pole, +1 second):
// 2 honest/greedy, 3 lenient/strict, 4 cautious/bold, 5 sly/faithful, 6 ambitious flag,
// 7 lavish/thrifty, 8 pedantic/shrewd.
using Disposition = std::array<std::int8_t, 9>;

struct DecisionTerms {
  double rate = 0;
  std::int8_t lenience = 0;
  std::uint8_t caution = 1;  // 0 bold, 1 middling, 2 cautious
  bool operator==(const DecisionTerms&) const = default;
};

// The caution level of a merchant's or a lender's head: cautious 2, middling 1, and a bold
// head is as careful as a gambler is (1) or bold (0).
std::uint8_t head_caution(const Disposition& d);
// A house's own caution byte: 0 and 2 stand, anything else is middling.
std::uint8_t house_caution(std::uint8_t own);
// A planner's caution axis −1, 0, +1 as levels 2, 1, 0.
std::uint8_t planner_caution(std::int8_t axis);
// (14, 15 or 16 for levels 0, 1, 2) / 15 × the monthly hurdle × factor.
double decision_rate(std::uint8_t level, double hurdle_month, double factor);

// The automation margin a house's carried rate is measured against.
enum class Margin : std::uint8_t { Grow, Steady, Safe };
// Steady for a middling head or none, safe for a cautious one; a bold head grows unless it
// gambles.
Margin house_margin(const std::optional<Disposition>& head);

// The rate at which the party values the use of money: its own rate, never below its
// decision rate (its own rate when the decision rate is no number).
double use_rate(double own, double decision_rate);

// A house's chance of being searched in a town: the chance p reduced by its footing there
// (a, b; scaled by f where above 0 when `scale` is set) and the town office's factor,
// within [0, 1].
double house_search(double p, double a, double b, bool scale, double f, double office);

// The terms under which a party acts, as the unlawful-trade checks and trade credit read
// them. Fields named unused_* are fixed by the layout and carry no meaning here.
struct ActTerms {
  std::uint16_t merchant = 0;  // 1 for agents, planners and border traders
  std::uint16_t place = 0;
  std::uint16_t kind = 0;  // 0 house, 1 top-tier agent, 2 other agent, 3 border trader, 7 other
  std::uint16_t place_again = 0;
  std::uint32_t first_id = 0;
  std::uint32_t second_id = 0;
  double lenience_weight = 0;
  double standing_worth = 0;
  double unused_a = 0;
  double steward_worth = 0;
  double official_value = 0;
  std::array<double, 5> unused_b{};
  double unused_one = 1;
  std::array<std::uint8_t, 6> unused_c{};
  std::uint8_t consent = 1;
  std::uint8_t unused_d = 0;
  bool operator==(const ActTerms&) const = default;
};

// What an official of the household is worth: the salary of the months left to serve.
double official_value(double retire_age, double age, double days_per_year, double days_per_month,
                      double salary);
// Whether an agent's official consents: the household's regard through the member's bond,
// within ±100, at least what losing it weighs through the member's lenience.
bool agent_consents(double household_regard, double bond, double consent_lost, double lambda);

}  // namespace sim::trading_party
