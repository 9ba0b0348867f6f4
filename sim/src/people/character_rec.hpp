#pragma once
// A disposition: six axes of -1, 0 or +1 and three flags, one byte each.
#include <cstdint>

#include "save/codec.hpp"

namespace sim::people::character {

struct Character {
  std::int8_t money = 0;     // -1 honest, +1 greedy
  std::int8_t law = 0;       // -1 lenient, +1 strict
  std::int8_t risk = 0;      // -1 cautious, +1 bold
  std::uint8_t gambler = 0;  // only ever set with risk +1
  std::int8_t bonds = 0;     // -1 sly, +1 faithful
  std::uint8_t ambition = 0;
  std::int8_t keeping = 0;   // -1 lavish, +1 thrifty
  std::int8_t aptitude = 0;  // -1 pedantic, +1 shrewd
  std::uint8_t hardy = 0;
  SIM_FIELDS(money, law, risk, gambler, bonds, ambition, keeping, aptitude, hardy)
  bool operator==(const Character&) const = default;
};

}  // namespace sim::people::character
