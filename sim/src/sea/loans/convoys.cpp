#include "sea/loans/convoys.hpp"

namespace sim::sea::loans {

Status convoy_due(const world::World&, state::State&, derived::Derived&, std::uint64_t,
                  std::string_view) {
  return {};
}

}  // namespace sim::sea::loans
