#include "firm.hpp"

#include <fmt/format.h>

#include "firm/agents.hpp"
#include "firm/hands.hpp"
#include "house/kin.hpp"
#include "state.hpp"

namespace sim::firm {

double wealth(const state::State&, ids::HouseIx) { return 0; }

Status close_yearly(const world::World&, state::State&, derived::Derived&) { return {}; }
Status close_monthly(const world::World&, state::State&, derived::Derived&) { return {}; }
Status close_daily(const world::World&, state::State&, derived::Derived&) { return {}; }

std::string man_tag(const state::State& state, ids::HouseIx house, std::uint32_t man) {
  const std::string& tag = state.houses[house].id;
  if (hands::is_hand(state, house, man)) return fmt::format("{}-h{}", tag, man);
  if (agents::works_for(state, house, man)) return fmt::format("agent-{}", man);
  if (house::kin::is_house_kin(man))
    return fmt::format("{}-k{}", house::kin::house_tag(state, man), house::kin::ordinal(man));
  return fmt::format("{}-n{}", tag, man);
}

}  // namespace sim::firm
