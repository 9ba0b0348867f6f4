#pragma once
// A house's lineage counts and the alliances its marriages made.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

namespace sim::household {

// Born, died, married, juren, jinshi, divided out.
using Lineage = std::array<std::uint32_t, 6>;

// The house's lineage counts; none when it keeps none. Not kept yet: none.
std::optional<Lineage> lineage_of(const state::State& state, ids::HouseIx house);

struct Alliance {
  std::int32_t day = 0;
  std::string kin;
  std::uint8_t kind = 0;      // 0 married, 1 graduate, 2 great house, 3 merchant household, 4 clan
  std::uint8_t standing = 0;  // kind 0: 0 commoner, 1 gentry, 2 official
  ids::HouseIx house;         // kind 2
  std::uint32_t number = 0;   // kind 3
  std::uint8_t dir = 0;       // 0 out, else in
};

// The house's alliances in order. Not kept yet: none.
std::vector<Alliance> alliances_of(const state::State& state, ids::HouseIx house);

}  // namespace sim::household
