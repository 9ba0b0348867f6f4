#include "house/hidden_office.hpp"

#include "derived.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::house::convoys {

Result<OfficeDecision> hidden_office(const world::World&, state::State&, derived::Derived&,
                                     ids::HouseIx, std::size_t) {
  return OfficeDecision{};
}

}  // namespace sim::house::convoys
