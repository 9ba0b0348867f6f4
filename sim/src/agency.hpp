#pragma once
// The house agency.
#include <optional>
#include <vector>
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

namespace sim::agency {

// The agency's monthly close.
Status close_monthly(const world::World& world, state::State& state, derived::Derived& derived);
// The agency's daily events.
Status events_daily(const world::World& world, state::State& state, derived::Derived& derived);

// Sees every market payment of a non-zero amount, after it is made. The agency's branch
// keepers are not kept yet, so none pockets a share and the payment stands.
Status on_market_pay(const world::World& world, state::State& state, derived::Derived& derived,
                     ids::Mkt m, ids::Holder payer, std::int64_t paid, ledger::Kind kind);

// The amounts the audits of the house's agency found, or none when the house has no
// agency. No agency is kept yet: none.
std::optional<std::vector<std::int64_t>> audits(const state::State& state, ids::HouseIx house);

}  // namespace sim::agency
