#pragma once
// Goods sold on credit to shops and what their guarantors paid in their stead.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ids.hpp"
#include "trading_party.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::trade_credit {

struct Lot {
  std::uint32_t id = 0;
  std::uint32_t guarantors = 0;  // how many stand behind it
  ids::Qty qty = 0;
  ids::Good good;
  ids::Mkt market;
  std::int64_t amount = 0;
  std::array<std::int64_t, 3> settled{};
  // The creditor the seller stands for, by its word; none without a seller.
  std::optional<std::string> seller;
  std::int32_t due = 0;
};

// What a debtor owes the guarantors who paid for him.
struct Recourse {
  std::int64_t owed = 0;
  trading_party::TradingParty debtor;
  std::int32_t due = 0;
  ids::Mkt market;
};

// The carrying cost of the party behind the row: (base, rate). Not reckoned yet: (0, 0).
std::pair<double, double> carry_of(const world::World& world, const state::State& state,
                                   ids::Holder row);

// The ids of the lots the party's shops owe, in the book's order. No lot is kept yet.
std::vector<std::uint32_t> of_shop(const state::State& state,
                                   const trading_party::TradingParty& party);
// The lot of that id, or none.
const Lot* find_lot(const state::State& state, std::uint32_t id);
// The recourses in the book's order. None are kept yet.
std::vector<Recourse> recourses(const state::State& state);

}  // namespace sim::trade_credit
