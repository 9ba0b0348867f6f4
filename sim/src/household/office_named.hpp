#pragma once
// Persons in named offices traced back to a house's kin. No named offices are kept yet:
// no person is anybody's kin.
#include <cstdint>
#include <optional>
#include <string_view>

#include "ids.hpp"

namespace sim::household::office_named {

struct KinRef {
  ids::HouseIx house;
  std::uint32_t kin = 0;
};

// The kinsman the person holding a named office is, when he is one.
std::optional<KinRef> record_of(std::string_view person);

}  // namespace sim::household::office_named
