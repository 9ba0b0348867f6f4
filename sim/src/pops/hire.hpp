#pragma once
// Paying the working households of a market for hired labour.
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
namespace sim::ledger {
enum class Kind : std::uint8_t;
}

namespace sim::pops::hire {

// Pays `amount` for labour hired at the market; the wen paid. The labour kinds of the
// day are not kept yet, so the whole amount goes to the market's own row.
Result<std::int64_t> pay(const world::World& world, state::State& state,
                         derived::Derived& derived, ids::Holder payer, ids::Mkt market,
                         double amount, ledger::Kind kind);

}  // namespace sim::pops::hire
