#pragma once
// The house's trade kinds carried out by the executor itself: moving pledged goods out of
// its pawnshop, buying from the salt makers and haggling with a broker.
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
struct Order;
struct Outcome;
namespace kind {
struct MovePawnGoods;
struct BuyFromMakers;
struct Haggle;
}  // namespace kind
}  // namespace sim::orders

namespace sim::house::orders {

Result<sim::orders::Outcome> move_pawn_goods(const world::World& world, state::State& state,
                                             ids::HouseIx house,
                                             const sim::orders::kind::MovePawnGoods& order);
Result<sim::orders::Outcome> buy_from_makers(const world::World& world, state::State& state,
                                             derived::Derived& derived, ids::HouseIx house,
                                             const sim::orders::Order& order,
                                             const sim::orders::kind::BuyFromMakers& kind,
                                             bool pending);
Result<sim::orders::Outcome> haggle(const world::World& world, state::State& state,
                                    ids::HouseIx house, const sim::orders::kind::Haggle& order);

}  // namespace sim::house::orders
