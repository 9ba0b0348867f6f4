#pragma once
// Trade credit.
#include <cstdint>
#include <span>

#include "core/result.hpp"
#include "ids.hpp"
#include "movement_rec.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::trade_credit {

// The trade credit's day for the merchants.
Status merchants_daily(const world::World& world, state::State& state, derived::Derived& derived);

// A seller visiting `market` collects the credit lots due to `holder` there; gives what was
// collected, wen. Nothing is lent on credit yet, so nothing is due.
Result<std::int64_t> collect_visit(const world::World& world, state::State& state,
                                   derived::Derived& derived, ids::Holder holder, ids::Mkt market,
                                   std::uint8_t mode);

}  // namespace sim::trade_credit

namespace sim::trade_credit::host {

// Tells the hosts at `market` that the seller `party` arrived with `cargo`. No host keeps
// sellers' goods yet, so it changes nothing.
void arrived(const world::World& world, state::State& state, ids::Holder party, ids::Mkt market,
             std::span<const movement::Load> cargo);

}  // namespace sim::trade_credit::host
