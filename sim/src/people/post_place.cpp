#include "people/post_place.hpp"

#include "house_rec.hpp"
#include "state.hpp"

namespace sim::people::post {

std::optional<ids::Mkt> place(const state::State& state, ids::HouseIx house, std::uint32_t) {
  const house::House* h = state.houses.find(house);
  if (!h) return std::nullopt;
  return h->seat;
}

void set_out(const world::World&, state::State&, ids::HouseIx, std::uint32_t, ids::Mkt) {}

}  // namespace sim::people::post
