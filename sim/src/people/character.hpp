#pragma once
// Drawing dispositions. The record and its draws are declared in character_rec.hpp.
#include <cstdint>
#include <string_view>

#include "people/character_rec.hpp"
#include "settings/people.hpp"

namespace sim::people::character {

// An axis from a draw and its shares [low, middle, high]: -1 below the low share, +1 at
// or above low + middle, else 0. The high share is whatever remains.
std::int8_t axis_of(double u, const settings::people::Three& shares);

// The lavish/thrifty axis of a key under the seed, from a hash of the two.
std::int8_t keeping_of(std::uint64_t seed, std::string_view key,
                       const settings::people::CharacterShares& shares);

}  // namespace sim::people::character
