#pragma once
// The handling mode of a convoy or of a warehouse, on its own so that the order kinds
// can carry it without the handling book.
#include <cstdint>
#include <string_view>

namespace sim::handling {

enum class Mode : std::uint8_t { AtOnce, Sequential };
constexpr std::uint32_t enum_count(Mode) { return 2; }
constexpr std::string_view name(Mode m) { return m == Mode::AtOnce ? "atOnce" : "sequential"; }

}  // namespace sim::handling
