#pragma once
// The money areas' record of the state and their configuration from the era.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.hpp"
#include "ids.hpp"
#include "save/codec.hpp"
#include "world/txt.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::money_areas {

// ---- configuration (read from the era on demand, never saved) ----

struct Figure {
  static constexpr std::string_view kJsonName = "Figure";
  double value = 0;
  template <class F>
  void fields(F& f) {
    f("value", value);
  }
  bool operator==(const Figure&) const = default;
};

// How an area's opening money divides between coin and paper notes.
struct PeriodMoney {
  static constexpr std::string_view kJsonName = "PeriodMoney";
  double coin = 0;
  double paper = 0;
  template <class F>
  void fields(F& f) {
    f("coin", coin);
    f("paper", paper);
  }
  bool operator==(const PeriodMoney&) const = default;
};

struct AreaMint {
  static constexpr std::string_view kJsonName = "AreaMint";
  double share_a_year = 0;
  template <class F>
  void fields(F& f) {
    f("shareAYear", share_a_year);
  }
  bool operator==(const AreaMint&) const = default;
};

struct LastTerm {
  static constexpr std::string_view kJsonName = "LastTerm";
  std::int32_t term = 0;
  std::int32_t year = 0;
  template <class F>
  void fields(F& f) {
    f("term", term);
    f("year", year);
  }
  bool operator==(const LastTerm&) const = default;
};

struct Renewal {
  static constexpr std::string_view kJsonName = "Renewal";
  double charge = 0;
  template <class F>
  void fields(F& f) {
    f("charge", charge);
  }
  bool operator==(const Renewal&) const = default;
};

// An area's paper notes.
struct PaperCfg {
  static constexpr std::string_view kJsonName = "PaperCfg";
  world::Txt name;
  world::Txt office;
  std::string seat;
  double term_issue = 0;
  double term_reserve = 0;
  std::int32_t term_years = 0;
  std::uint32_t terms_out = 0;
  LastTerm last_term;
  std::optional<Renewal> renewal;
  template <class F>
  void fields(F& f) {
    f("name", name);
    f("office", office);
    f("seat", seat);
    f("termIssue", term_issue);
    f("termReserve", term_reserve);
    f("termYears", term_years);
    f("termsOut", terms_out);
    f("lastTerm", last_term);
    f.def("renewal", renewal);
  }
  bool operator==(const PaperCfg&) const = default;
};

// One money area's era row; an absent member reads as its stated default where used.
struct AreaCfg {
  static constexpr std::string_view kJsonName = "AreaCfg";
  std::string id;
  std::optional<world::Txt> unit;
  std::optional<Figure> parity;
  std::optional<PeriodMoney> money;
  std::optional<AreaMint> mint;
  std::optional<PaperCfg> paper;
  template <class F>
  void fields(F& f) {
    f("id", id);
    f.def("unit", unit);
    f.def("parity", parity);
    f.def("money", money);
    f.def("mint", mint);
    f.def("paper", paper);
  }
  bool operator==(const AreaCfg&) const = default;

  // Era wen to the area's wen: the parity, 1 when the era gives none.
  double parity_or_one() const { return parity ? parity->value : 1.0; }
};

// The area's basket of consumption: what its province markets use in a day.
struct AreaBasket {
  std::vector<ids::Mkt> markets;  // ascending
  std::vector<double> amounts;    // markets × goods, market-major
  double worth = 0;
  bool operator==(const AreaBasket&) const = default;
};

// The areas as the era configures them; re-derived from the world on demand.
struct MoneyCfg {
  std::vector<AreaCfg> areas;  // one per money area of the world, in area order
  std::string unit;
  std::vector<AreaBasket> baskets;  // one per money area
  double fee = 0;
  std::int32_t start_year = 0;
  bool operator==(const MoneyCfg&) const = default;

  // The area's row; none beyond the configured areas.
  const AreaCfg* row(ids::Area area) const {
    return area.v < areas.size() ? &areas[area.v] : nullptr;
  }

  // Reads the configuration from the world's money part.
  static Result<MoneyCfg> parse(const world::World& world);
};

// ---- the state's record ----

struct Term {
  std::int32_t term = 0;
  std::int32_t year = 0;
  std::int64_t face = 0;  // wen of the area
  SIM_FIELDS(term, year, face)
  bool operator==(const Term&) const = default;
};

// One monthly close of an area.
struct MonthRow {
  std::optional<double> demand_ratio;
  double rate = 0;
  double cover = 0;
  std::int64_t outstanding = 0;
  std::int64_t reserve = 0;
  double prices_in_notes = 0;
  double note_value = 0;
  double price_index = 0;
  std::int32_t month = 0;
  bool redeem = false;
  SIM_FIELDS(demand_ratio, rate, cover, outstanding, reserve, prices_in_notes, note_value,
             price_index, month, redeem)
  bool operator==(const MonthRow&) const = default;
};

// The changers' extra fee on one house while the day is below `until_day`.
struct Surcharge {
  double until_day = 0;
  double extra = 0;
  SIM_FIELDS(until_day, extra)
  bool operator==(const Surcharge&) const = default;
};

// One opened money area.
struct AreaMoney {
  ids::Area area;
  double scale = 0;
  std::int64_t copper_reserve = 0;  // the pool's share of the Exchange holder's copper
  std::int64_t mint_a_year = 0;
  std::optional<ids::Holder> office_holder;  // present exactly while the notes are on
  std::int64_t outstanding = 0;
  std::vector<Term> terms;  // oldest first
  std::int32_t next_term = 0;
  std::int32_t next_issue_day = -1;
  double term_issue = 0;
  bool redeem = false;
  std::vector<std::int64_t> history;  // the last twelve months' state takings
  std::int64_t state_takings = 0;
  std::vector<MonthRow> book;
  std::map<ids::HouseIx, std::int64_t> house_spending;
  std::map<ids::HouseIx, std::int64_t> house_spending_last;
  std::map<ids::HouseIx, Surcharge> surcharges;
  double note_value = 1;
  double trust = 1;
  std::int64_t revaluation_total = 0;
  SIM_FIELDS(area, scale, copper_reserve, mint_a_year, office_holder, outstanding, terms,
             next_term, next_issue_day, term_issue, redeem, history, state_takings, book,
             house_spending, house_spending_last, surcharges, note_value, trust,
             revaluation_total)
  bool operator==(const AreaMoney&) const = default;

  bool paper_on() const { return office_holder.has_value(); }
};

// The eight fixed holder rows of one non-copper area.
struct AreaRows {
  ids::Holder exchange_purse;       // the pool's area-coin side
  ids::Holder office;               // the area office
  ids::Holder office_copper_purse;  // the office's purse at home
  ids::Holder treasury_purse;
  ids::Holder vault_purse;
  ids::Holder shop_purse;
  ids::Holder changping_purse;
  ids::Holder shiyi_purse;
  SIM_FIELDS(exchange_purse, office, office_copper_purse, treasury_purse, vault_purse, shop_purse,
             changping_purse, shiyi_purse)
  bool operator==(const AreaRows&) const = default;
};

struct Money {
  std::vector<std::optional<AreaMoney>> areas;  // one per money area; copper stays absent
  std::vector<AreaRows> rows;                   // entry a - 1 for area a
  ids::Holder exchange_holder;                  // holds the copper side of every pool
  std::map<ids::Holder, std::vector<ids::Holder>> purses;  // merchants' purses abroad
  double fee = 0;  // the changers' base fee, a fraction
  double max_take = 0.5;
  // Not saved: taken from the settings whenever the record is made or a game resumed.
  // Starts at the settings' own value so that a record read back compares equal.
  double band = 0.05;
  SIM_FIELDS(areas, rows, exchange_holder, purses, fee, max_take)
  bool operator==(const Money&) const = default;

  // A new game's record: every area unopened, the fixed rows of the world's layout.
  static Money make(const world::World& world);

  // The opened area's record; none for copper, an unopened area or one beyond the list.
  const AreaMoney* area(ids::Area a) const;
  AreaMoney* area(ids::Area a);
  // The fixed rows of a non-copper area; none for copper or an area beyond the rows.
  const AreaRows* rows_of(ids::Area a) const;
};

}  // namespace sim::money_areas
