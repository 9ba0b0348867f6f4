#include "people/place_trust.hpp"

namespace sim::people::place_trust {

Result<std::vector<double>> standing(const world::World& /*world*/,
                                     const std::optional<json::RawText>& /*counties*/) {
  return std::vector<double>{};
}

Status close_daily(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::people::place_trust
