#pragma once
// The agents' own rows beside the merchants' slot table. Empty until the agents are built.
#include "save/codec.hpp"

namespace sim::merchants {

struct AgentRows {
  SIM_NO_FIELDS()
  bool operator==(const AgentRows&) const = default;
};

}  // namespace sim::merchants
