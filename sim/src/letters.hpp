#pragma once
// Letters between houses.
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

namespace sim::letters {

// The balances of the letters' loans still running on the day: lent by the house less
// borrowed by it. No letter lends yet: 0.
std::int64_t loans_net(const world::World& world, const state::State& state, ids::HouseIx house,
                       std::int32_t day);

// The letters' monthly close.
Status close_monthly(const world::World& world, state::State& state, derived::Derived& derived);
// The letters carried by the day's convoys.
Status convoys_daily(const world::World& world, state::State& state, derived::Derived& derived);
// The letters' daily events.
Status events_daily(const world::World& world, state::State& state, derived::Derived& derived);

// A joint venture of the letters as its parties see it.
struct Venture {
  ids::HouseIx operator_;
  std::optional<ids::HouseIx> partner;  // the partner party when it is a house
  bool completed = false;
};
// The letters' ventures in list order. No venture is kept yet: none.
std::vector<Venture> ventures(const state::State& state);

}  // namespace sim::letters
