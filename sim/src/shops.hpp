#pragma once
// Shops.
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

namespace sim::shops {

// The shops' monthly close.
Status close_monthly(const world::World& world, state::State& state, derived::Derived& derived);
// The shops' daily close.
Status close_daily(const world::World& world, state::State& state, derived::Derived& derived);
// Registers the shop guild's sales of the day.
Status register_sales(const world::World& world, state::State& state, derived::Derived& derived);

// Lets the shops of market m sell their part of `qty` millionths bought out of its
// `stock` and settle their share of `paid`, before the market lowers its stock. The
// shops' shelves are not kept yet, so no shop sells and the stock is left as it is.
Status sell_from_stock(state::State& state, derived::Derived& derived, ids::Mkt m, ids::Good g,
                       ids::Qty qty, std::int64_t paid, ids::Qty stock);

// Closes every shop of the house. No shop is kept yet: nothing to close.
Status close_house(const world::World& world, state::State& state, derived::Derived& derived,
                   ids::HouseIx house);

}  // namespace sim::shops
