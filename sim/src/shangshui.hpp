#pragma once
// The commercial tax.
#include <array>
#include <cstdint>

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

namespace sim::shangshui {

// The tax due on a producer's sale: the sales tax, then the surcharge and the officials'
// due on it (fractions of a wen as computed).
std::array<double, 3> producer_sale(const world::World& world, const state::State& state,
                                    ids::Mkt market, ids::Good good, double proceeds);

// The sales tax due on a sale of `value` wen of the good at the market.
double sale_due(const world::World& world, const state::State& state, ids::Mkt market,
                ids::Good good, double value);

// Pays a tax due from a holder with its dues (as a sales tax when `sales` is set, else as
// a transit tax); returns the total wen paid or the refusal of a payment.
Result<std::int64_t> pay(const world::World& world, state::State& state, derived::Derived& derived,
                         ids::Holder payer, ids::Mkt market, double due, bool sales);

// The commercial tax's yearly close.
Status close_yearly(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::shangshui
