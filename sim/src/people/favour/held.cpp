#include "people/favour/held.hpp"

#include "state.hpp"

namespace sim::people::favour {
std::optional<std::string> held(const state::State&, ids::HouseIx, std::uint32_t) {
  return std::nullopt;
}
}  // namespace sim::people::favour
