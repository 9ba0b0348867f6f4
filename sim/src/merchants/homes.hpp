#pragma once
// The non-player merchant households and their home towns. The households are not kept
// yet: no town is home to one.
#include <cstdint>
#include <vector>

#include "ids.hpp"

namespace sim::state {
struct State;
}

namespace sim::merchants {

struct AtHome {
  ids::Id agent;
  std::uint8_t cls = 0;  // 4 the great-house class
  bool alive = false;
};

// The live households whose home is the town, in their list order.
std::vector<AtHome> at_home(const state::State& state, ids::Mkt town);

}  // namespace sim::merchants
