#pragma once
// A convoy's cargo offered at a market beside its ready sale: to the house's shop offers,
// and on credit to the market's known buyers; and the cost basis of a part of it.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "core/result.hpp"
#include "ids.hpp"
#include "orders_rec.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::trade_credit::cargo {

// The basis of `part` of `whole` units that cost `basis`: all of it when the part is
// the whole or more, else its share rounded half away from zero (NaN 0, saturating).
std::int64_t basis_of(std::int64_t basis, ids::Qty part, ids::Qty whole);

// The seller of a convoy's goods to the shop offers, with what it offers.
struct Seller {
  ids::HouseIx house;
  bool leads = false;
  std::uint32_t man = 0;
  std::uint8_t conduct = 0;
  ids::Holder holder;
  ids::Mkt market;
  ids::Good good;
  ids::Qty units = 0;
  std::int64_t basis = 0;
  double min_price = 0;
  double press = 1;
  bool credit = false;
};

struct ShopsTook {
  ids::Qty units = 0;
  std::int64_t basis = 0;
  std::int64_t cash = 0;
  std::int64_t cash_basis = 0;  // the basis of the part bought for cash
  std::int64_t credit = 0;      // wen taken on credit
  double above_cap = 0;         // value sold above the grain cap
  bool operator==(const ShopsTook&) const = default;
};

// What the house's shop offers at the market take of the offered units. No shops are kept
// yet: nothing.
Result<ShopsTook> shops(const world::World& world, state::State& state,
                        derived::Derived& derived, const Seller& seller, bool possible);

// The part of `units` that sells for ready money when the rest goes on credit. No buyer
// takes goods on credit yet: all of them.
ids::Qty ready_share(const world::World& world, const state::State& state,
                     const derived::Derived& derived, ids::Holder holder, ids::Mkt market,
                     ids::Good good, ids::Qty units);

struct Delivered {
  ids::Qty units = 0;
  std::int64_t basis = 0;
  std::int64_t amount = 0;  // wen owed for them
  std::optional<sim::orders::Settlement> settlement;
};
// What was delivered on credit, or the reason nothing was.
using Delivery = std::variant<Delivered, std::string>;

// Delivers up to `units` on credit to the market's known buyers, `basis` being the
// basis of those units. No buyers are known yet: nothing is delivered.
Result<Delivery> deliver_known(const world::World& world, state::State& state,
                               derived::Derived& derived, ids::Holder holder, ids::HouseIx party,
                               ids::Qty units, double min_price, double press, ids::Good good,
                               ids::Mkt market, std::int64_t basis);

}  // namespace sim::trade_credit::cargo
