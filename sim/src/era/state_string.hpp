#pragma once
// Figures of the era reckoned in the state's strings of coin (fewer coins than a
// full string) are scaled once, while the era is assembled, by coins / perString.
// The era names those figures by path expressions, resolved by `locate`.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <boost/json/value.hpp>

#include "core/result.hpp"

namespace sim::era {

// One step of a path expression.
struct Step {
  enum class Kind : std::uint8_t { Key, All, Index, Match };
  Kind kind = Kind::Key;
  std::string key;          // Key: the name; Match: the member compared
  std::uint64_t index = 0;  // Index (beyond the 64-bit range: the largest value)
  std::string value;        // Match: the text the member must read as
  bool operator==(const Step&) const = default;
};

// One segment of a resolved path: a member of an object or a position in an array.
struct Seg {
  enum class Kind : std::uint8_t { Key, Index };
  Kind kind = Kind::Key;
  std::string key;
  std::size_t index = 0;
  auto operator<=>(const Seg&) const = default;
  bool operator==(const Seg&) const = default;
};

using Path = std::vector<Seg>;

std::vector<Step> parse_path(std::string_view text);

// Every value the expression names, in order; none when it names nothing.
std::vector<Path> locate(const boost::json::object& era, std::string_view text);

// Scales the figures that "stateString" names; a no-op without that key.
Status apply_state_string(boost::json::object& era);

}  // namespace sim::era
