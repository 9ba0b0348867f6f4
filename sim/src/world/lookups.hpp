#pragma once
// The classes of the five roles the rest of the system asks for.
#include <cstddef>
#include <optional>
#include <string_view>

#include "ids.hpp"

namespace sim::world {

// The class index of each role, widened.
struct Roles {
  std::size_t producer = 0;
  std::size_t town = 0;
  std::size_t official = 0;
  std::size_t rentier = 0;
  std::size_t soldier = 0;
  // The class of "producer", "town", "official", "rentier" or "soldier" (exact text).
  std::optional<ids::Cls> of(std::string_view role) const;
  bool operator==(const Roles&) const = default;
};

}  // namespace sim::world
