#include "firm/trader.hpp"

#include <algorithm>

#include "firm/hands.hpp"
#include "house_rec.hpp"
#include "state.hpp"

namespace sim::firm {

namespace {
bool serves(const state::State& state, const house::House& h, ids::HouseIx house,
            std::uint32_t man) {
  return std::any_of(h.kin.begin(), h.kin.end(), [&](const house::kin::Kin& k) { return k.id == man; }) ||
         hands::is_hand(state, house, man);
}
}  // namespace

std::optional<std::uint32_t> trader_at(const state::State& state, ids::HouseIx house,
                                       ids::Mkt market) {
  const house::House* h = state.houses.find(house);
  if (h == nullptr) return std::nullopt;
  for (const house::Convoy& c : h->convoys) {
    if (c.travel || c.at != market || !c.leader) continue;
    // A stranger leading the convoy there speaks for the house, so nobody else is asked.
    if (serves(state, *h, house, *c.leader)) return c.leader;
    return std::nullopt;
  }
  for (const house::Branch& b : h->branches) {
    if (b.market != market) continue;
    if (b.man && serves(state, *h, house, *b.man)) return b.man;
    break;
  }
  // No shops are kept yet, so no shop keeper trades.
  return std::nullopt;
}

}  // namespace sim::firm
