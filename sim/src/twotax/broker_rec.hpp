#pragma once
// The terms on which a house acts as tax broker at a market.
#include <array>
#include <cstdint>
#include <string_view>

namespace sim::twotax::broker {

enum class Terms : std::uint8_t { Off, Pay, Keep };
constexpr std::uint32_t enum_count(Terms) { return 3; }
constexpr std::string_view name(Terms t) {
  constexpr std::array<std::string_view, 3> kNames{"off", "pay", "keep"};
  return kNames[static_cast<std::size_t>(t)];
}

}  // namespace sim::twotax::broker
