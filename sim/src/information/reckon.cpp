#include "information/reckon.hpp"

#include <algorithm>

#include "state.hpp"

namespace sim::information::reckon {

Place& Book::place_mut(ids::Mkt market) {
  auto it = std::ranges::lower_bound(places, market, {}, &Place::market);
  if (it == places.end() || it->market != market) it = places.insert(it, Place{market, -1});
  return *it;
}

Book* merchants_book(state::State& state, ids::Mkt market) {
  auto& books = state.information.reckon.merchants;
  return market.i() < books.size() ? &books[market.i()] : nullptr;
}

void sight(const world::World& /*world*/, state::State& /*state*/, bool /*is_house*/,
           std::uint16_t /*index*/, ids::Mkt /*market*/, std::int32_t /*day*/) {}

bool knows(const world::World&, const state::State&, ids::HouseIx, ids::Mkt) { return false; }

}  // namespace sim::information::reckon
