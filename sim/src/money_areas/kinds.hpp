#pragma once
// The money areas' condition and effect kinds for events, history, missions and
// situations, and the house order "exchange" that changes a house's money between
// copper and an area's coin by hand. Each kind resolves a money area from its argument,
// tests or changes that area's record or a house's purse in it, and answers in the shape
// its role asks: a condition gives the bindings it found or none, an effect is done or
// gives a message, a value is worth in copper.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <boost/json/fwd.hpp>

#include "core/result.hpp"
#include "ids.hpp"
#include "money_areas_rec.hpp"
#include "orders_rec.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::ledger {
struct Accounts;
}
namespace sim::json {
class In;
}

namespace sim::money_areas::kinds {

// ---- arguments ----

// An event's sum of coin: a number of wen, or a share of something the house holds,
// kept as written (e.g. "5%cash").
struct Amount {
  std::variant<double, std::string> v;
  static Status read_json(json::In& in, Amount& out);
  bool operator==(const Amount&) const = default;
};

// The argument of the conditions "purse", "moneyArea", "exchangeRate" and "noteValue".
struct AreaBounds {
  static constexpr std::string_view kJsonName = "AreaBounds";
  std::optional<std::string> area;
  std::optional<double> above;
  std::optional<double> below;
  template <class F>
  void fields(F& f) {
    f("area", area);
    f("above", above);
    f("below", below);
  }
  bool operator==(const AreaBounds&) const = default;
};

struct Redeeming {
  static constexpr std::string_view kJsonName = "Redeeming";
  std::optional<std::string> area;
  bool on = false;
  template <class F>
  void fields(F& f) {
    f("area", area);
    f("on", on);
  }
  bool operator==(const Redeeming&) const = default;
};

struct ExchangeArg {
  static constexpr std::string_view kJsonName = "ExchangeArg";
  std::string to;
  std::optional<double> share;
  std::optional<Amount> amount;
  template <class F>
  void fields(F& f) {
    f("to", to);
    f("share", share);
    f("amount", amount);
  }
  bool operator==(const ExchangeArg&) const = default;
};

struct ChangersFee {
  static constexpr std::string_view kJsonName = "ChangersFee";
  double extra = 0;
  double days = 0;
  template <class F>
  void fields(F& f) {
    f("extra", extra);
    f("days", days);
  }
  bool operator==(const ChangersFee&) const = default;
};

struct AreaMintArg {
  static constexpr std::string_view kJsonName = "AreaMintArg";
  std::optional<std::string> area;
  double share_a_year = 0;
  template <class F>
  void fields(F& f) {
    f("area", area);
    f("shareAYear", share_a_year);
  }
  bool operator==(const AreaMintArg&) const = default;
};

struct PaperBuy {
  static constexpr std::string_view kJsonName = "PaperBuy";
  std::optional<std::string> area;
  double amount = 0;
  template <class F>
  void fields(F& f) {
    f("area", area);
    f("amount", amount);
  }
  bool operator==(const PaperBuy&) const = default;
};

struct PaperIssue {
  static constexpr std::string_view kJsonName = "PaperIssue";
  std::optional<std::string> area;
  double issue = 0;
  std::optional<double> northwest_ceiling;
  template <class F>
  void fields(F& f) {
    f("area", area);
    f("issue", issue);
    f("northwestCeiling", northwest_ceiling);
  }
  bool operator==(const PaperIssue&) const = default;
};

struct PaperSwap {
  static constexpr std::string_view kJsonName = "PaperSwap";
  std::optional<std::string> area;
  double ratio = 0;
  template <class F>
  void fields(F& f) {
    f("area", area);
    f("ratio", ratio);
  }
  bool operator==(const PaperSwap&) const = default;
};

struct PaperRepudiate {
  static constexpr std::string_view kJsonName = "PaperRepudiate";
  std::optional<std::string> area;
  std::vector<std::int32_t> terms;
  template <class F>
  void fields(F& f) {
    f("area", area);
    f("terms", terms);
  }
  bool operator==(const PaperRepudiate&) const = default;
};

// The order "exchange": `amount` of area `from`'s money into area `to`'s.
struct ExchangeOrder {
  static constexpr std::string_view kJsonName = "ExchangeOrder";
  std::uint64_t from = 0;
  double amount = 0;
  std::uint64_t to = 0;
  template <class F>
  void fields(F& f) {
    f("from", from);
    f("amount", amount);
    f("to", to);
  }
  bool operator==(const ExchangeOrder&) const = default;
};

// Reads one of the records above from a content value, with the JSON reader's messages.
template <class T>
Result<T> parse(const boost::json::value& v);

// ---- what the kinds are given ----

// What a holding condition found, handed on to the event's effects: the money kinds read
// and write the money area and the province.
struct Bindings {
  std::optional<ids::Area> area;
  std::optional<ids::Mkt> province;
  bool operator==(const Bindings&) const = default;
};

// What effects and orders act with: the payments' ledger context and the era's money
// configuration.
struct Act {
  std::optional<ledger::Accounts>& pay;
  const MoneyCfg& money;
};

// What the kinds read of the houses, which live outside the money areas. The game's table
// (`game`) asks the houses' own records; tests give their own.
class Outside {
 public:
  virtual ~Outside() = default;
  // The house's coin holder; none for a house that has none.
  virtual std::optional<ids::Holder> holder(const state::State& state,
                                            ids::HouseIx house) const = 0;
  // Whether the house stands at the market: its seat, a branch, a warehouse, or a convoy
  // standing there.
  virtual bool present(const world::World& world, const state::State& state, ids::HouseIx house,
                       ids::Mkt market) const = 0;
  // What an event's share amount is worth for the house now.
  virtual double share_value(const world::World& world, const state::State& state,
                             ids::HouseIx house, const std::string& share,
                             const Bindings& bindings) const = 0;
};
const Outside& game();

// ---- shared steps ----

// The opened area an optional "area" names: area 1 when absent (in a world of at least two
// areas), else the first area of that identifier; never copper.
std::optional<ids::Area> resolve_area(const world::World& world, const state::State& state,
                                      const std::optional<std::string>& id);

// The first province market of the area, ascending, where the house is present.
std::optional<ids::Mkt> present_in(const world::World& world, const state::State& state,
                                   ids::HouseIx house, ids::Area area,
                                   const Outside& out = game());
bool can_exchange(const world::World& world, const state::State& state, ids::HouseIx house,
                  ids::Area area, const Outside& out = game());

struct Leg {
  ids::Area from;
  ids::Area to;
  double amount = 0;  // whole wen, above 0
  bool operator==(const Leg&) const = default;
};
std::optional<Leg> exchange_leg(const world::World& world, const state::State& state,
                                ids::HouseIx house, const ExchangeArg& arg,
                                const Bindings& bindings, const Outside& out = game());

// ---- conditions: the bindings with the money area set, or none when not holding ----

std::optional<Bindings> cond_purse(const world::World& world, const state::State& state,
                                   ids::HouseIx house, const AreaBounds& arg,
                                   const Bindings& bindings, const Outside& out = game());
std::optional<Bindings> cond_money_area(const world::World& world, const state::State& state,
                                        ids::HouseIx house, const AreaBounds& arg,
                                        const Bindings& bindings, const Outside& out = game());
std::optional<Bindings> cond_exchange_rate(const world::World& world, const state::State& state,
                                           ids::HouseIx house, const AreaBounds& arg,
                                           const Bindings& bindings);
std::optional<Bindings> cond_note_value(const world::World& world, const state::State& state,
                                        ids::HouseIx house, const AreaBounds& arg,
                                        const Bindings& bindings);
std::optional<Bindings> cond_redeeming(const world::World& world, const state::State& state,
                                       ids::HouseIx house, const Redeeming& arg,
                                       const Bindings& bindings);

// ---- effects: done, or a message that fails the event's application ----

Status apply_exchange(const world::World& world, state::State& state, Act& act,
                      std::optional<ids::HouseIx> house, const ExchangeArg& arg,
                      const Bindings& bindings, const Outside& out = game());
Status apply_changers_fee(const world::World& world, state::State& state, Act& act,
                          std::optional<ids::HouseIx> house, const ChangersFee& arg,
                          const Bindings& bindings);
Status apply_area_mint(const world::World& world, state::State& state, Act& act,
                       std::optional<ids::HouseIx> house, const AreaMintArg& arg,
                       const Bindings& bindings);
Status apply_paper_buy(const world::World& world, state::State& state, Act& act,
                       std::optional<ids::HouseIx> house, const PaperBuy& arg,
                       const Bindings& bindings);
Status apply_paper_issue(const world::World& world, state::State& state, Act& act,
                         std::optional<ids::HouseIx> house, const PaperIssue& arg,
                         const Bindings& bindings);
Status apply_paper_swap(const world::World& world, state::State& state, Act& act,
                        std::optional<ids::HouseIx> house, const PaperSwap& arg,
                        const Bindings& bindings);
Status apply_paper_repudiate(const world::World& world, state::State& state, Act& act,
                             std::optional<ids::HouseIx> house, const PaperRepudiate& arg,
                             const Bindings& bindings);

// ---- values: an effect's worth in copper, for automation's choice between courses ----

double value_exchange(const world::World& world, const state::State& state, const Act& act,
                      ids::HouseIx house, const ExchangeArg& arg, const Bindings& bindings,
                      const Outside& out = game());
double value_changers_fee(const world::World& world, const state::State& state, const Act& act,
                          ids::HouseIx house, const ChangersFee& arg, const Bindings& bindings,
                          const Outside& out = game());

// ---- freeze: the argument with its amount fixed when the event is raised ----

ExchangeArg freeze_exchange(const world::World& world, const state::State& state,
                            ids::HouseIx house, const ExchangeArg& arg, const Bindings& bindings,
                            const Outside& out = game());

// ---- the order ----

// Done with a message, refused with a reason, or an error that fails the act. A refusal
// leaves every holder's coin as it was.
Result<orders::Outcome> exchange_order(const world::World& world, state::State& state, Act& act,
                                       ids::HouseIx house, const ExchangeOrder& order,
                                       bool automated, const Outside& out = game());

}  // namespace sim::money_areas::kinds
