#pragma once
// The house men at their posts, as the town footing reads them. No man is posted yet.
#include <cstdint>
#include <optional>
#include <vector>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::people::post {

struct Posted {
  bool kinsman = false;  // else a hired hand
  ids::HouseIx house;
  std::uint8_t placement = 0;  // 0 at home, 1 holding his post, other values on the way
  ids::Mkt market;             // his post's
  std::uint32_t kin = 0;
};

// Every posted man, in the posts' order.
std::vector<Posted> posted(const state::State& state);

}  // namespace sim::people::post

namespace sim::people::post::moments {

struct Man {
  std::uint32_t man = 0;
  ids::Mkt market;
};

// The man the house would send to answer an asking, with where he is.
std::optional<Man> preview_man(const world::World& world, const state::State& state,
                               ids::HouseIx house);

}  // namespace sim::people::post::moments
