#include "firm/agents/names.hpp"

namespace sim::firm::agents {

std::optional<std::string> name_serving(const state::State&, ids::HouseIx, std::uint32_t) {
  return std::nullopt;
}

}  // namespace sim::firm::agents
