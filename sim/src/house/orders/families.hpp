#pragma once
// The house's order families carried out beside trade, storing, building, assigning and
// borrowing: the convoys' own kinds, the buildings' and the vault's, and the men's, the
// automation's and word. Each answers for every kind of its family.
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
}  // namespace sim::orders

namespace sim::house::orders::convoy_kinds {
// "move", "moveHidden", "moveOwnBoats", a prepared move, "newConvoy", "buyTransport",
// "sellTransport", "setStanding" and "licence". `pending`: the order is retried from the
// convoy's waiting list.
Result<sim::orders::Outcome> run(const world::World& world, state::State& state,
                                 derived::Derived& derived, ids::HouseIx house,
                                 const sim::orders::Order& order, bool pending);
}  // namespace sim::house::orders::convoy_kinds

namespace sim::house::orders::estate_kinds {
// "upgrade", "setWorkshop", "repay", "deposit" and "withdrawDeposit": a workshop's level and
// running, and the house's loans and deposit at the vault.
Result<sim::orders::Outcome> run(const world::World& world, state::State& state,
                                 derived::Derived& derived, ids::HouseIx house,
                                 const sim::orders::Order& order, bool pending);
}  // namespace sim::house::orders::estate_kinds

namespace sim::house::orders::men_kinds {
// "attend", "setSwitch", "setPriorities", "setAgent", "buyWord" and "plantNews": the switches,
// priorities and agent are the house's own; attending and word go to their modules.
Result<sim::orders::Outcome> run(const world::World& world, state::State& state,
                                 derived::Derived& derived, ids::HouseIx house,
                                 const sim::orders::Order& order, bool pending);
}  // namespace sim::house::orders::men_kinds
