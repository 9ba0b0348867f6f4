#include "bargain/broker.hpp"

#include <algorithm>

#include "firm/hands.hpp"
#include "house_rec.hpp"
#include "state.hpp"

namespace sim::bargain {

Leader Leader::of(const world::World&, const state::State& state, ids::HouseIx house,
                  std::uint32_t man) {
  const house::House* h = state.houses.find(house);
  if (!h) return {};
  // How much his practice is worth at the broker's table is weighed with the brokers.
  if (std::ranges::any_of(h->kin, [&](const house::kin::Kin& k) { return k.id == man; }))
    return {0, 0};
  if (firm::hands::is_hand(state, house, man)) return {1, 0};
  return {};
}

Reserve reserve(const world::World&, const state::State&, ids::HouseIx, double, double,
                const std::string&, const std::string&, ids::Mkt, ids::Good, Side,
                std::int64_t) {
  return {};
}

Exchange run_exchange(const Reserve&, std::span<const double>, bool, std::uint8_t) { return {}; }

}  // namespace sim::bargain
