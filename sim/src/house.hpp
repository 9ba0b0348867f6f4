#pragma once
// The great houses.
#include <cstdint>
#include <optional>

#include "ids.hpp"

namespace sim::state {
struct State;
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

}  // namespace sim::house
