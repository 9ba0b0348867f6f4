#include "movement/depart.hpp"

namespace sim::movement {

// The bodies follow with the travel reckoning they stand on; until then no departure is
// quoted, checked or made.

std::vector<Payment> departure_payments_by(const world::World&, const state::State&, ids::Holder,
                                           std::span<const FreightLeg>,
                                           std::span<const shangshui::Crossing>, const Split&,
                                           const RealmTest&) {
  return {};
}

std::vector<Payment> departure_payments_under(const world::World&, const state::State&,
                                              ids::Holder, std::span<const FreightLeg>,
                                              std::span<const shangshui::Crossing>, const Split&,
                                              const RealmTest&,
                                              const std::optional<shangshui::TransitRules>&) {
  return {};
}

void double_costliest(const world::World&, const state::State&, ids::Holder,
                      std::vector<shangshui::Crossing>&, const Split&, const RealmTest&,
                      const std::optional<shangshui::TransitRules>&) {}

std::pair<double, double> labour_weights(const world::World&, const state::State&, ids::Mkt) {
  return {0, 0};
}

bool realm_market(const world::World&, const state::State&, ids::Mkt) { return false; }

std::optional<DepartureQuote> quote_departure_with_cache(const world::World&, const state::State&,
                                                         const market::Curves&, derived::Derived&,
                                                         ids::Holder, double, const QuoteRequest&) {
  return std::nullopt;
}

std::optional<DepartureQuote> quote_departure(const world::World&, const state::State&,
                                              derived::Derived&, ids::Holder, double,
                                              const QuoteRequest&) {
  return std::nullopt;
}

bool DepartCheck::fits(const world::World&, const state::State&, derived::Derived&, ids::Holder,
                       ids::Mkt, double, ids::Mkt, std::span<const Load>, std::span<const Counted>,
                       std::uint8_t, std::span<const Payment>) {
  return false;
}

Result<Departure> depart_with_route(const world::World&, state::State&, derived::Derived&,
                                    ids::Mkt, std::span<const Load>, double, ids::Holder, ids::Mkt,
                                    std::uint8_t, const std::optional<Units>&, const RouteRequest&,
                                    std::uint32_t, bool) {
  return Departure{NotDeparted::NoPath};
}

}  // namespace sim::movement
