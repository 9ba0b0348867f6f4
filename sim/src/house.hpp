#pragma once
// The great houses.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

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
namespace sim::house {

enum class Direction : std::uint8_t { Out = 0, In = 1 };

// Books a payment of the house in its own books; `other` is the other side's holder, none
// for money made or retired.
void on_pay(state::State& state, ids::HouseIx house, std::optional<ids::Holder> other,
            ledger::Kind kind, std::int64_t amount, Direction direction);

// Where a convoy stands and what it carries (millionths by good).
struct ConvoyLoad {
  ids::Mkt market;
  std::vector<ids::Qty> cargo;
};
// The house's convoy at that index, or none. The houses keep no convoys yet: none.
std::optional<ConvoyLoad> convoy_load(const state::State& state, ids::HouseIx house,
                                      std::size_t index);

// The houses' month start.
Status month_start(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::house
