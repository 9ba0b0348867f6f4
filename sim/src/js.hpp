#pragma once
// Operations whose results must match the script engine bit for bit: the
// rounding of money, string order by UTF-16 code units and the engine's order
// of an object's own keys.
#include <compare>
#include <cstdint>
#include <string_view>
#include <vector>

#include <boost/json/fwd.hpp>

namespace sim::js {

// An amount of money as whole wen: half away from zero through the fraction
// (-2.5 gives -3, 0.49999999999999994 gives 0), then saturating; NaN gives 0.
std::int64_t round_wen(double x);

// Order of two UTF-8 strings as the engine orders them: by their UTF-16 code
// units. Differs from byte order where a supplementary character meets one of
// U+E000..U+FFFF. Malformed bytes count as U+FFFD.
std::strong_ordering cmp_utf16(std::string_view a, std::string_view b);

// The entries of an insertion-ordered object in the engine's key order: array
// indexes (canonical decimals below 2^32 - 1) ascending, then every other key
// in insertion order. The pointers refer into the object.
std::vector<const boost::json::key_value_pair*> js_keys(const boost::json::object& obj);

}  // namespace sim::js
