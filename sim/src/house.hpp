#pragma once
// The great houses.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/result.hpp"
#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}
namespace sim::ledger {
enum class Kind : std::uint8_t;
}
namespace sim::orders {
struct Units;
enum class System : std::uint8_t;
enum class Building : std::uint8_t;
}  // namespace sim::orders
namespace sim::house {

struct House;
struct Convoy;

enum class Direction : std::uint8_t { Out = 0, In = 1 };

// Books a payment of the house in its own books; `other` is the other side's holder, none
// for money made or retired.
void on_pay(state::State& state, ids::HouseIx house, std::optional<ids::Holder> other,
            ledger::Kind kind, std::int64_t amount, Direction direction);

// The player's house: the first house carrying the player mark; none when no house does.
std::optional<ids::HouseIx> player_house(const state::State& state);

// Appends (today, text) to the house's message log, which keeps the latest 200.
void message(state::State& state, ids::HouseIx house, std::string text);

// Appends the places the house knows to `out`: its seat, its branches' markets, its
// warehouses' markets (ascending) and the markets of its standing convoys; duplicates stay.
void points(const state::State& state, ids::HouseIx house, std::vector<ids::Mkt>& out);
// Whether the house is at the market: its seat, a branch, a warehouse or a standing convoy.
bool present(const state::State& state, ids::HouseIx house, ids::Mkt market);
// What the house's warehouse at the market holds of the good; 0 without a warehouse.
ids::Qty stored(const state::State& state, ids::HouseIx house, ids::Mkt market, ids::Good good);
// Frees the convoy or branch the kin member led, before he is given another post; his own
// post is left as it is.
void release(House& house, std::uint32_t man);
// What the convoy carries, in jin; infinite when it has no transport units.
double capacity(const world::World& world, const Convoy& convoy);

// Where a convoy stands and what it carries (millionths by good).
struct ConvoyLoad {
  ids::Mkt market;
  std::vector<ids::Qty> cargo;
};
// The house's convoy at that index, or none when the house or the convoy is missing.
std::optional<ConvoyLoad> convoy_load(const state::State& state, ids::HouseIx house,
                                      std::size_t index);

// A new empty convoy of the house standing at the market, numbered from the state-wide
// counter; returns its id.
std::uint32_t new_convoy(const world::World& world, state::State& state, ids::HouseIx house,
                         ids::Mkt market, const sim::orders::Units& units);

// Hands a system of the house to the automation (on) or takes it back.
void set_system(House& house, sim::orders::System system, bool on);

// Whether the house's branch at the market stands on a deed of its own.
bool branch_deed(const state::State& state, ids::HouseIx house, ids::Mkt market);
// Whether the house's warehouse at the market stands on a deed of its own.
bool warehouse_deed(const state::State& state, ids::HouseIx house, ids::Mkt market);
bool has_warehouse(const state::State& state, ids::HouseIx house, ids::Mkt market);

// The transport bits of what the convoy has (1 boats, 2 carts, 4 ships, 8 pack); all four
// when it has none.
std::uint8_t convoy_mask(const Convoy& convoy);

// The houses' month start.
Status month_start(const world::World& world, state::State& state, derived::Derived& derived);

// What a building costs to build and is worth standing, whole wen: its size in jian times
// the cost of a jian. The one figure for both, so that building never changes a house's
// worth but by what it paid. A pawnshop is the pawn module's: 0 here.
double building_value(const world::World& world, sim::orders::Building building);
// What the house's goods, transport and buildings are worth in the base money.
double assets_at_base(const world::World& world, const state::State& state, ids::HouseIx house);

struct Wealth {
  std::int64_t shop_debt = 0;  // what the house's shops owe
  double wealth = 0;           // net of the shop debt
  bool operator==(const Wealth&) const = default;
};
// The house's wealth in the base money with three asset figures of the caller's.
Wealth wealth_with_assets(const world::World& world, const state::State& state,
                          ids::HouseIx house, const std::array<double, 3>& assets);

// The house's wealth in the base money, with its goods in shops and in hand valued at base
// prices.
Wealth wealth(const world::World& world, const state::State& state, ids::HouseIx house);

// The house's stock list at the market, made empty when it has no warehouse there.
std::vector<ids::Qty>& open_warehouse(const world::World& world, state::State& state,
                                      ids::HouseIx house, ids::Mkt market);

// (workshop kind, level) of the house's running workshops at the market, in list order.
std::vector<std::pair<std::uint16_t, double>> running_workshops(const state::State& state,
                                                                ids::HouseIx house,
                                                                ids::Mkt market);

struct TakenStock {
  ids::Qty qty = 0;
  std::int64_t cost = 0;  // wen
  bool operator==(const TakenStock&) const = default;
};
// Takes up to `qty` of the good from the house's warehouse at the market, with its share of
// the stored cost.
TakenStock take_stored_with_cost(state::State& state, ids::HouseIx house, ids::Mkt market,
                                 ids::Good good, ids::Qty qty);

}  // namespace sim::house
