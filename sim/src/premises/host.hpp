#pragma once
// What a host charges a convoy's men, and what he reckons the convoy should do.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "ids.hpp"

namespace sim::house {
struct Convoy;
}

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::premises::host {

// The day's keep of a man at the place, in wen. Hosts keep no prices yet: 0.
double keep_day(const world::World& world, const state::State& state,
                const derived::Derived& derived, ids::Mkt place);

}  // namespace sim::premises::host

namespace sim::premises::host::convoy {

struct Wait {
  double days = 0;
  double gain = 0;
};

// A host's reckoning for a convoy lodging with him; sums in whole wen.
struct Reckoning {
  std::int64_t room_per_day = 0;
  std::int64_t keep_per_day = 0;
  std::optional<Wait> wait;
  std::optional<ids::Mkt> return_to;
  std::vector<std::pair<ids::Good, ids::Qty>> sell_now;
};

// The reckoning for the house's convoy; none while it lodges with no host. No host
// reckons yet: none.
std::optional<Reckoning> reckon(const world::World& world, const state::State& state,
                                const derived::Derived& derived, ids::HouseIx house,
                                const house::Convoy& convoy);

}  // namespace sim::premises::host::convoy
