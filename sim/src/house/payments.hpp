#pragma once
// Bills of payment at markets: what a house must pay, in which money, to pay an amount at a
// market, and whether its purses can meet that.
#include <cstdint>
#include <utility>
#include <vector>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::ledger {
enum class Kind : std::uint8_t;
}

namespace sim::house::payments {

using Bill = std::vector<std::pair<ids::Area, std::int64_t>>;

// Appends the lines of paying `amount` wen at the market under that kind to `bill`.
void market_bill(const world::World& world, const state::State& state, ids::HouseIx house,
                 ids::Mkt market, ledger::Kind kind, Bill& bill, double amount);
// Whether the house's purses, by exchange where need be, meet that bill.
bool can_market(const world::World& world, const state::State& state, ids::HouseIx house,
                ids::Mkt market, ledger::Kind kind, double amount);

}  // namespace sim::house::payments
