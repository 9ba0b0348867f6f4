#pragma once
// A disposition: six axes of -1, 0 or +1 and three flags, one byte each.
#include <cstdint>
#include <string_view>

#include "save/codec.hpp"

namespace sim::rng {
struct Rng;
}
namespace sim::settings::people {
struct CharacterShares;
}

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

  // A fresh character: eight draws from the stream, and the lavish/thrifty axis from the
  // seed and key alone, so that it does not move with the stream.
  static Character draw(rng::Rng& rng, const settings::people::CharacterShares& shares,
                        std::uint64_t seed, std::string_view key);
  // A child's character from its own fresh one and its parents' (either may be unknown):
  // per group of fields, `chance` of taking one parent's. Always sixteen draws.
  static Character of_parents(const Character& base, const Character* father,
                              const Character* mother, rng::Rng& rng, double chance);
};

}  // namespace sim::people::character
