#pragma once
// The ending record of the state. Only the two flags read by the derived caches are here
// yet; the ending module adds the rest in their places.
#include <cstdint>

#include "save/codec.hpp"

namespace sim::ending {

struct Ending {
  std::uint8_t free_play = 0;  // the game goes on in free play after its end
  std::uint8_t going_on = 0;   // the player chose to go on after the end
  SIM_FIELDS(free_play, going_on)
  bool operator==(const Ending&) const = default;
};

}  // namespace sim::ending
