#pragma once
// The goods on the shelves of the houses' pawnshops, as the houses' orders reach them.
#include <cstddef>
#include <cstdint>
#include <optional>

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
namespace sim::orders {
struct Outcome;
}

namespace sim::pawn::goods {

// The position of the house's pawnshop at the market. No pawnshop is kept yet: none.
std::optional<std::size_t> shop_of(const state::State& state, ids::HouseIx house, ids::Mkt market);
// The millionths of the pledge good on the unredeemed pledges of the shop's shelf.
std::int64_t stock(const state::State& state, std::size_t shop, std::size_t pledge_good);
// Takes that quantity of the pledge good off the shelf: its booked value in wen.
std::int64_t take(state::State& state, std::size_t shop, std::size_t pledge_good, ids::Qty qty);
// The house sells goods through its pawnshop at the market. No pawnshop is kept yet.
Result<sim::orders::Outcome> sell(const world::World& world, state::State& state,
                                  derived::Derived& derived, ids::HouseIx house, ids::Mkt market,
                                  double qty, double min_price, ids::Good good);

// Settles the goods pledged in the pawnshops of a bankrupt house. No pawnshop is kept yet.
Status bankrupt(const world::World& world, state::State& state, derived::Derived& derived,
                ids::HouseIx house);

}  // namespace sim::pawn::goods
