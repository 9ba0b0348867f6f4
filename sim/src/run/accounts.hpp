#pragma once
// The flow book: an optional record of every movement of coin of a run, by places,
// kinds, houses and tags. Nothing in the simulation reads it back.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace sim::holders {
struct Holders;
}
namespace sim::ledger {
enum class Kind : std::uint8_t;
}

namespace sim::run::accounts {

// A great house's side of one payment, in the order the house saw it.
struct CoinEntry {
  std::int64_t wen = 0;
  std::uint32_t house = 0;
  std::uint32_t place = 0;        // the other side's place
  std::uint32_t other_house = 0;  // the other side's house + 1, or 0
  std::uint8_t outgoing = 0;
  ledger::Kind kind{};
  bool operator==(const CoinEntry&) const = default;
};

// The farm families' figures of one market and farm part.
struct FarmYear {
  std::map<std::string, std::int64_t> coin_received;  // by ledger kind name
  std::map<std::string, std::int64_t> coin_paid;
  bool operator==(const FarmYear&) const = default;
};

struct Book {
  std::uint32_t booking = 0;  // nonzero: payments are posted

  // Interned places (kind text, name text) and the kinds of places.
  std::vector<std::pair<std::string, std::string>> places;
  std::map<std::pair<std::string, std::string>, std::uint32_t> place_index;
  std::vector<std::uint32_t> place_kinds;  // by place: the side a place's coin counts on
  std::vector<std::string> place_kind_names;
  std::map<std::string, std::uint32_t, std::less<>> place_kind_index;

  // Holders: the places the book was built with, and what was noted of each holder.
  std::vector<std::uint32_t> holder_places;
  std::vector<std::uint8_t> holder_kinds;
  std::vector<std::uint32_t> holder_records;  // for purse kinds: the owning row
  std::vector<std::uint8_t> trader_marks;
  std::map<std::uint32_t, std::uint32_t> house_of_holder;

  // Places for holders opened after the book was built, and for coin made or destroyed.
  std::uint32_t source_place = 0;
  std::uint32_t paper_source_place = 0;
  std::uint32_t sink_place = 0;
  std::uint32_t default_place = 0;
  std::uint32_t area_office_place = 0;
  std::uint32_t pawn_office_place = 0;
  std::uint32_t marked_trader_place = 0;
  std::uint32_t regional_place = 0;
  std::uint32_t house_place = 0;
  std::uint32_t fayun_place = 0;

  // The farm families' class row of each market, and how their coin splits.
  std::uint64_t first_class_holder = 0;
  std::uint64_t holders_per_market = 0;
  std::uint64_t farm_class_offset = 0;
  std::vector<std::optional<std::array<double, 2>>> farm_parts;  // by market
  std::vector<std::string> market_names;
  std::map<std::string, std::array<FarmYear, 2>> farm_years;

  // Coin flows, each entry starting at 0 when first touched.
  std::map<std::tuple<std::uint32_t, std::uint32_t, ledger::Kind>, std::int64_t> coin_flows;
  // (house, other place, other house + 1 or 0, outgoing, kind)
  std::map<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, std::uint8_t, ledger::Kind>,
           std::int64_t>
      house_coin;
  std::optional<std::vector<CoinEntry>> journal;
  // (payer place, payee place, kind, tag)
  std::map<std::tuple<std::uint32_t, std::uint32_t, ledger::Kind, std::uint32_t>, std::int64_t>
      tagged_coin_flows;
  // (payer side, payee side, kind, tag, stage)
  std::map<std::tuple<std::uint32_t, std::uint32_t, ledger::Kind, std::uint32_t, std::uint8_t>,
           std::int64_t>
      kind_coin_flows;
  std::uint8_t run_mark = 0;  // the current stage

  // Account tags. Id 0 is the empty text, so that a current tag of 0 means none.
  std::vector<std::string> tags{std::string()};
  std::map<std::string, std::uint32_t, std::less<>> tag_index{{std::string(), 0}};

  std::uint32_t tag_id(std::string_view text);
  std::uint32_t place(std::string_view kind, std::string_view name);
  // The place of a holder's own: built in, or by what was noted of it.
  std::uint32_t holder_place(std::uint32_t holder) const;
  void note(const holders::Holders& table, std::uint32_t holder);
  std::uint32_t coin_place(const holders::Holders& table, std::uint32_t holder);
  std::optional<std::uint32_t> house_of(std::uint32_t holder) const;
  // `paid` 1: the farm families paid; 0: they received.
  void farm_coin(std::uint32_t market, std::uint8_t paid, ledger::Kind kind,
                 std::array<std::int64_t, 2> split);
};

}  // namespace sim::run::accounts
