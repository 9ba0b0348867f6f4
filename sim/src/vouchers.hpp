#pragma once
// The state vouchers.
#include <cstddef>
#include <string>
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

namespace sim::vouchers {

// What the house's state vouchers are worth besides those it holds, the number it holds,
// and the worth of one held. No vouchers are issued yet: 0 each.
double value(const world::World& world, const state::State& state, ids::HouseIx house);
double held(const state::State& state, ids::HouseIx house);
double worth(const world::World& world, const state::State& state);

// Deals the vouchers among the local trading houses at the opening.
void deal(const world::World& world, state::State& state);

// The vouchers' month.
Status month(const world::World& world, state::State& state, derived::Derived& derived);

// One kind of state voucher with its row: what is outstanding, the year's quota, what was
// issued this year, the discount, and what the voucher shop holds of it.
struct KindRow {
  std::string name;
  double outstanding = 0;
  double quota = 0;
  double issued_year = 0;
  double discount = 0;
  double shop_held = 0;
  bool operator==(const KindRow&) const = default;
};

// The world's voucher kinds in its order, with their rows. No kinds are kept yet: empty.
std::vector<KindRow> kinds(const world::World& world, const state::State& state);

// The market price of a voucher of the kind. Not kept yet: 0.
double market_price(const world::World& world, const state::State& state, std::size_t kind);

// The voucher shop's spread. Not kept yet: 0.
double shop_spread(const world::World& world);

}  // namespace sim::vouchers
