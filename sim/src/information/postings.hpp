#pragma once
// Notices posted at the markets.
#include <cstddef>
#include <optional>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::court {
struct Offer;
}

namespace sim::information::postings {

// Posts the opening shop notices.
void publish_shop(const world::World& world, state::State& state);

// The voucher shop's quote for one voucher kind as a posted notice gave it.
struct ShopNotice {
  double bid = 0;
  double ask = 0;
  double discount = 0;
  bool operator==(const ShopNotice&) const = default;
};

// The shop notice for the voucher kind that the house has heard, if any. The notices are
// not kept yet: none.
std::optional<ShopNotice> shop(const world::World& world, const state::State& state,
                               ids::HouseIx house, std::size_t kind);

// Whether the house has heard of the posted court offer. The notices are not kept yet:
// never.
bool heard_offer(const world::World& world, const state::State& state, ids::HouseIx house,
                 const court::Offer& offer);

}  // namespace sim::information::postings
