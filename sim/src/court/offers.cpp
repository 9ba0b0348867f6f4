#include "court/offers.hpp"

namespace sim::court {

std::optional<PurchasePlan> purchase_plan(const world::World&) { return std::nullopt; }

std::vector<Offer> open_offers(const state::State&) { return {}; }

std::vector<Grant> grants(const state::State&) { return {}; }

void post_offer(state::State&, const Offer&) {}

std::vector<TakenOffer> taken_offers(const state::State&) { return {}; }

std::optional<EscortPlan> escort_plan(const world::World&) { return std::nullopt; }

}  // namespace sim::court
