#pragma once
// The host's named requests: how their arguments are read, and the few helpers the
// requests share. `Game::call` (dispatch.cpp) answers each name.
#include <cstdint>
#include <string>
#include <string_view>

#include <boost/json/fwd.hpp>

#include "core/result.hpp"
#include "ids.hpp"

namespace sim::state {
enum class SaveMode : std::uint8_t;
}

namespace sim::boundary {
struct Game;
}

namespace sim::boundary::requests {

// The text under `key`; "{key}: a string is needed" when the arguments are no object, the
// key is absent or its value is no string.
Result<std::string> text(const boost::json::value& args, std::string_view key);

// The number under `key` as a float, whichever JSON number it is; "{key}: a number is
// needed" in the same cases as `text`.
Result<double> num(const boost::json::value& args, std::string_view key);

// The value under `key` whatever its type, or null when the arguments are no object or
// the key is absent.
boost::json::value value_at(const boost::json::value& args, std::string_view key);

// A number that stands for a count or an index: truncated toward zero, NaN and negatives
// 0, saturating at the largest unsigned 64-bit value.
std::uint64_t whole(double x);

// A roll number as the host writes it: decimal digits, a leading "+" allowed, fitting 64
// bits; anything else is "invalid roll number".
Result<std::uint64_t> roll_number(std::string_view text);

// The name a save mode reports: the rolling-on-load modes report the mode they roll
// from. `rolls_on_load` tells them apart.
std::string_view base_name(state::SaveMode mode);
bool rolls_on_load(state::SaveMode mode);

// What the house's steward would do in one system if the house left it to automation.
// Works on a copy; the game is not changed.
Result<boost::json::value> steward(Game& game, ids::HouseIx house, std::uint8_t system);

}  // namespace sim::boundary::requests
