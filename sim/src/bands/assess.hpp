#pragma once
// The bandit assessment of a trip, as a trip quote shows it.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::bands {

// One band or pirate fleet on the way.
struct Threat {
  std::uint32_t id = 0;
  ids::Edge edge;
  bool pirates = false;
  double a = 0;
  double b = 0;
  std::uint16_t strength = 0;
  std::uint16_t own_strength = 0;
  std::uint16_t shortfall = 0;
  std::int64_t toll = 0;
  double plunder = 0;
  std::int32_t until = 0;
  std::uint16_t guards_needed = 0;
  std::int32_t company_wait = 0;
  double strike = 0;
  double strike_guarded = 0;
};

struct Assessment {
  std::vector<Threat> threats;
  std::uint16_t own_strength = 0;
  std::uint16_t max_band_strength = 0;
  std::uint16_t guards_needed = 0;
  std::int64_t guard_cost = 0;
  std::int32_t company_wait = 0;
  double strike = 0;
  double strike_guarded = 0;
};

// The bands a convoy of the house would meet from `from` along the path in `days`. No
// band is kept yet: nobody threatens and no guard is needed.
Assessment assess_trip(const world::World& world, const state::State& state, ids::HouseIx house,
                       std::uint32_t convoy, ids::Mkt from, std::span<const ids::Edge> path,
                       double days);

}  // namespace sim::bands
