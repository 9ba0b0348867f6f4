#pragma once
// What a kin or a hand takes for himself on a trade he makes for the house. The agency's
// men draw no cut yet: both shares are 0 and nothing is pocketed.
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

struct Cut {
  double cut = 0;     // share of the trade charged to the house
  double pocket = 0;  // share of the payment he keeps back
  bool operator==(const Cut&) const = default;
};

Cut trade_cut(const world::World& world, const state::State& state, ids::HouseIx house,
              std::uint32_t man);

// The man pockets part of a payment; gives the wen pocketed.
Result<std::int64_t> pocket(const world::World& world, state::State& state,
                            derived::Derived& derived, ids::HouseIx house, std::uint32_t man,
                            double amount, ledger::Kind kind);

}  // namespace sim::agency
