#pragma once
// The flow book: an optional record of every movement of goods and coin of a run, by
// places, goods, kinds, houses and tags. Nothing in the simulation reads it back.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

namespace sim::holders {
struct Holders;
}
namespace sim::ledger {
enum class Kind : std::uint8_t;
}
namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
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

// A great house's side of one movement of goods.
struct GoodsEntry {
  double qty = 0;
  double value = 0;
  std::uint32_t house = 0;
  std::uint32_t good = 0;
  std::uint32_t place = 0;        // the counterpart's place
  std::uint32_t other_house = 0;  // the counterpart's house + 1, or 0
  std::uint8_t outgoing = 0;
  std::uint32_t what = 0;
  bool operator==(const GoodsEntry&) const = default;
};

// One line of the journal: goods or coin, in the order the houses saw them.
struct JournalEntry : std::variant<GoodsEntry, CoinEntry> {
  using std::variant<GoodsEntry, CoinEntry>::variant;
  bool operator==(const CoinEntry& c) const {
    const auto* e = std::get_if<CoinEntry>(this);
    return e && *e == c;
  }
  bool operator==(const GoodsEntry& g) const {
    const auto* e = std::get_if<GoodsEntry>(this);
    return e && *e == g;
  }
};

// One party of a flow: a holder row, or a fixed side named by the booking.
enum class SideType : std::uint32_t { Holder, State, Houses, Opening, Made, Used, Lost };
struct Side {
  std::uint32_t type = 0;  // a SideType; any other value counts as a holder
  std::uint32_t position = 0;
};

// Quantity in whole units and value in wen.
struct Amount {
  double qty = 0;
  double value = 0;
  bool operator==(const Amount&) const = default;
};

// The farm families' figures of one market and farm part. Slot 8 counts the dues paid
// in wen and lives in `dues`; `slots[8]` stays 0.
struct FarmYear {
  std::array<double, 14> slots{};
  std::int64_t dues = 0;
  std::map<std::string, std::int64_t> coin_received;  // by ledger kind name
  std::map<std::string, std::int64_t> coin_paid;
  bool operator==(const FarmYear&) const = default;
};

// What the households owe for hired hands: a figure and a count of wen, summed field by
// field.
struct HireBill {
  double figure = 0;
  std::int64_t wen = 0;
  bool operator==(const HireBill&) const = default;
};
using HireRow = std::array<HireBill, 3>;

// Capital placed with one placer, summed over its terms.
struct PlacerYear {
  double rates = 0;         // the rate seen at each term's end
  double short_ratios = 0;  // (due - paid) / due at each term's end
  std::int64_t due = 0;
  std::int64_t paid = 0;
  std::int64_t late = 0;     // amounts seen late
  double late_wen_days = 0;  // amount × days late
  std::int64_t lost = 0;
  bool operator==(const PlacerYear&) const = default;
};

// A grid of figures of one household kind at one market.
using KindGrid = std::array<std::array<double, 23>, 3>;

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

  // Food and the population, by market name (`market_names`) and household kind name.
  std::map<std::string, double, std::less<>> grain_totals;  // by label
  std::map<std::string, std::map<std::string, double, std::less<>>> grain_short_by_market;
  // Shortfalls by days before the market's next season: <= 10, <= 30, <= 90, later or none.
  std::array<double, 4> harvest_shortfall{};
  std::vector<std::array<double, 3>> market_grain_rows;  // by market
  std::vector<std::int64_t> county_coin;                 // by county of the world
  std::map<std::string, std::map<std::string, std::array<double, 4>>> per_head_table;
  std::map<std::string, std::map<std::string, KindGrid>> kind_table;
  std::map<std::string, std::vector<HireRow>> hire_bills;
  std::map<std::uint64_t, PlacerYear> placer_years;

  // Coin flows, each entry starting at 0 when first touched.
  std::map<std::tuple<std::uint32_t, std::uint32_t, ledger::Kind>, std::int64_t> coin_flows;
  // (house, other place, other house + 1 or 0, outgoing, kind)
  std::map<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, std::uint8_t, ledger::Kind>,
           std::int64_t>
      house_coin;
  std::optional<std::vector<JournalEntry>> journal;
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

  // Labels of goods flows, and holdings: whose stock a place's goods count in.
  std::vector<std::string> whats;
  std::map<std::string, std::uint32_t, std::less<>> what_index;
  std::vector<std::string> holdings;
  std::map<std::string, std::uint32_t, std::less<>> holding_index;
  std::vector<std::optional<std::uint32_t>> place_holdings;  // by place
  std::vector<std::string> household_kinds;  // place kinds counted in their province

  // Goods. The index `goods_count` is the grain bucket: grain of any kind.
  std::uint64_t goods_count = 0;
  std::vector<std::uint8_t> grain_goods;   // by good
  std::vector<std::uint32_t> staple_grain;  // by market
  std::vector<double> prices;               // market × goods_count + good, wen per unit
  std::vector<std::uint8_t> stock_goods;    // kept by a household kind that buys them
  std::vector<std::uint8_t> depot_goods;    // sales also tallied by depot group
  std::vector<std::uint8_t> depot_group;    // by market
  std::map<std::pair<std::uint8_t, std::string>, double> depot_tally;
  std::uint64_t rent_holder_offset = 0;
  std::uint64_t office_land_holder_offset = 0;

  // (good, from place, to place, label)
  std::map<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t>, Amount> flows;
  // (good, holding): net change in millionths
  std::map<std::pair<std::uint32_t, std::uint32_t>, std::int64_t> net;
  // (house, good, outgoing, counterpart place, counterpart house + 1 or 0, label)
  std::map<std::tuple<std::uint32_t, std::uint32_t, std::uint8_t, std::uint32_t, std::uint32_t,
                      std::uint32_t>,
           Amount>
      house_flows;

  // A book over the world's markets, goods and fixed holder rows, switched on, with the
  // journal when asked.
  static Book build(const world::World& world, const state::State& state, bool journal);

  std::uint32_t what(std::string_view text);
  std::uint32_t holding(std::string_view text);
  // The place of a side; `name` names a fixed side's place.
  std::uint32_t side(Side s, std::string_view name);
  void flow(std::uint32_t good, std::uint32_t from, std::uint32_t to, std::string_view label,
            double qty, double value);
  void add_net(std::uint32_t good, std::optional<std::uint32_t> holding, std::int64_t qty);
  void house_flow(std::uint32_t house, std::uint32_t good, std::uint8_t outgoing,
                  std::uint32_t place, std::optional<std::uint32_t> other_house, double qty,
                  double value, std::uint32_t what);

  // Goods that pass between two parties or are used up without a sale.
  void in_kind(std::string_view label, Side from, Side to, std::optional<std::uint32_t> good,
               std::int64_t qty, std::optional<std::uint32_t> market);
  // Goods a party sells (qty above 0) to a market or buys (below 0) from it for `coin`.
  void trade(std::uint32_t market, Side party, std::uint32_t good, std::int64_t qty,
             std::int64_t coin, ledger::Kind kind);
  // What a class makes, and what is taken from it in kind at once.
  void output(std::uint32_t market, std::uint8_t cls, std::uint32_t good, std::int64_t made,
              std::int64_t two_tax, std::int64_t hemai, std::int64_t rent,
              std::int64_t office_rent);

  std::uint32_t tag_id(std::string_view text);
  // The holding a new place of that kind and name counts in, interned; none for most kinds.
  std::optional<std::uint32_t> holding_of(std::string_view kind, std::string_view name);
  std::uint32_t place(std::string_view kind, std::string_view name);
  // The place of a holder's own: built in, or by what was noted of it.
  std::uint32_t holder_place(std::uint32_t holder) const;
  void note(const holders::Holders& table, std::uint32_t holder);
  std::uint32_t coin_place(const holders::Holders& table, std::uint32_t holder);
  std::optional<std::uint32_t> house_of(std::uint32_t holder) const;
  // `paid` 1: the farm families paid; 0: they received.
  void farm_coin(std::uint32_t market, std::uint8_t paid, ledger::Kind kind,
                 std::array<std::int64_t, 2> split);

  // Grain the households of a market lacked, under "no grain in the market" or "no coin".
  void grain_short(std::uint32_t market, std::string_view label, double amount);
  void famine_bought(std::string_view label, double amount);
  void grain_short_before_harvest(const world::World& world, std::int32_t day,
                                  std::uint32_t market, double amount);
  // Row 0 is the market's own; the rows after it go to its counties in order.
  void market_grain(const world::World& world, std::uint32_t market,
                    std::span<const std::array<double, 3>> rows);
  void per_head(std::uint32_t market, std::uint32_t kind, const std::array<double, 4>& figures);
  void kinds_add(std::uint32_t market, std::uint32_t kind, std::uint64_t row,
                 std::uint64_t column, double amount);
  // Per row r: totals[r] to column 2, triples[r] to columns 3 to 5.
  void kinds_day(std::uint32_t market, std::uint32_t kind,
                 const std::array<std::array<double, 3>, 3>& triples,
                 const std::array<double, 3>& totals);
  // Per farm part: slot 0 += a, slot 1 += b, slot 2 += sold in whole units, slot 3 += d.
  void farm_grain(std::uint32_t market, std::array<std::int64_t, 2> sold,
                  std::array<double, 2> a, std::array<double, 2> b, std::array<double, 2> d);
  // A due the farm families paid, whole, after its split was booked by `farm_coin`.
  void farm_due(std::uint32_t market, std::int64_t wen);
  void farm_advance(std::uint32_t market, std::size_t part, double first, double second);
  // The population's monthly figures of a market with farm parts: part 0 takes the first
  // and third, part 1 the second and fourth, into slots 12 and 13.
  void farm_month(std::uint32_t market, const std::array<double, 4>& figures);
  void hire_bill(std::uint32_t market, std::span<const HireRow> bill);
  // Coin paid at a county's market by travellers and the frontier's purchases.
  void county_paid(const world::World& world, std::uint32_t market, std::int64_t wen);
  void placed_term(std::uint16_t placer, std::int64_t due, std::int64_t paid, double rate);
  void placed_late(std::uint16_t placer, std::int64_t amount, std::int32_t day,
                   std::int32_t due_day);
  void placed_loss(std::uint16_t placer, std::int64_t loss);
};

}  // namespace sim::run::accounts
