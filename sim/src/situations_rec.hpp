#pragma once
// Saved records of this module. Each is an empty seam until the module itself is
// built; the state holds it in its place so that the save layout stays in order.
#include <cstdint>

#include "save/codec.hpp"

namespace sim::situations {

// The history mode a game is played in, set once at its opening: history as it happened,
// history that may bend, or free play.
enum class Mode : std::uint8_t { Historical, Bending, FreePlay };
constexpr std::uint32_t enum_count(Mode) { return 3; }

struct Situations {
  SIM_NO_FIELDS()
  bool operator==(const Situations&) const = default;
};

}  // namespace sim::situations
