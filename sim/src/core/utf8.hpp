#pragma once
#include <string_view>

namespace sim {

// Whether the bytes are well-formed UTF-8: shortest forms only, no surrogates, nothing
// above U+10FFFF.
bool valid_utf8(std::string_view s);

}  // namespace sim
