#include "information/postings.hpp"

namespace sim::information::postings {

void publish_shop(const world::World& /*world*/, state::State& /*state*/) {}

std::optional<ShopNotice> shop(const world::World&, const state::State&, ids::HouseIx,
                               std::size_t) {
  return std::nullopt;
}

bool heard_offer(const world::World&, const state::State&, ids::HouseIx, const court::Offer&) {
  return false;
}

}  // namespace sim::information::postings
