#pragma once
// The policies' part of the state. Only which policy is in force since when is kept so
// far; the module adds its other records in their places after it.
#include <cstdint>
#include <optional>
#include <vector>

#include "save/codec.hpp"

namespace sim::policies {

struct PolicyState {
  std::uint8_t on = 0;     // in force
  std::int32_t since = 0;  // the day of the last change
  SIM_FIELDS(on, since)
  bool operator==(const PolicyState&) const = default;
};

struct Policies {
  // One entry per policy index; an entry never set in this game is empty. The list grows
  // on demand.
  std::vector<std::optional<PolicyState>> policy_states;
  SIM_FIELDS(policy_states)
  bool operator==(const Policies&) const = default;
};

}  // namespace sim::policies
