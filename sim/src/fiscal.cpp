#include "fiscal.hpp"
#include "fiscal/plan_rec.hpp"
#include "unlawful/plan_rec.hpp"

namespace sim::fiscal {

Result<std::optional<Plan>> Plan::from_world(const world::World& /*world*/) {
  return std::optional<Plan>{};
}

Status close_yearly(const world::World&, state::State&, derived::Derived&) { return {}; }
Status close_monthly(const world::World&, state::State&, derived::Derived&) { return {}; }
Status close_daily(const world::World&, state::State&, derived::Derived&) { return {}; }
Status markets_daily(const world::World&, state::State&, derived::Derived&) { return {}; }

std::optional<unlawful::Act> winery_act(const world::World&, const state::State&, ids::HouseIx,
                                        ids::Mkt, ids::Good) {
  return std::nullopt;
}

std::optional<double> wine_level(const world::World&, const state::State&, ids::Mkt) {
  return std::nullopt;
}

std::vector<CourtMonth> court_records(const state::State&) { return {}; }

}  // namespace sim::fiscal
