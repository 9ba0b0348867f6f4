#pragma once
// The salt makers who sell privately, outside the state's purchase of salt.
#include <array>
#include <cstdint>
#include <optional>

#include "core/result.hpp"
#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}
namespace sim::unlawful {
struct Act;
}

namespace sim::salt {

// The makers' three price tiers, each a unit price and the units it holds.
struct Offer {
  struct Tier {
    double price = 0;
    double units = 0;
  };
  std::array<Tier, 3> tiers{};

  // The unit price of the first tier holding any stock; infinite when none does.
  double price() const;
  // The units the tiers priced up to `max_price` hold.
  double at(double max_price) const;
  // What that many units cost, the cheaper tiers first.
  double cost(double units) const;
  // The units that `wen` buys at prices up to `max_price`.
  double affordable(double wen, double max_price) const;
};

struct Makers {
  Offer offer;
  const unlawful::Act* act = nullptr;  // what a private purchase counts as; none: lawful
};

// The makers selling the good at the market. No makers sell privately yet: none.
std::optional<Makers> makers(const world::World& world, const state::State& state,
                             ids::Mkt market, ids::Good good);
// The units the makers will sell the house today.
double makers_sell_to(const world::World& world, const state::State& state, ids::HouseIx house,
                      ids::Mkt market, ids::Good good);
// The makers' regard for the house, and the regard below which they sell only to a house
// of their town or one that bought from them before.
double makers_regard(const world::World& world, const state::State& state, ids::HouseIx house,
                     ids::Mkt market);
double regard_threshold(const world::World& world);

struct Bought {
  double units = 0;
  std::int64_t cost = 0;  // wen
};
// The house's holder buys up to `units` from the makers under the offer.
Result<Bought> from_makers(const world::World& world, state::State& state,
                           derived::Derived& derived, ids::HouseIx house, ids::Mkt market,
                           ids::Good good, double units, const Offer& offer);
// Notes that the house bought from the makers at the market.
void makers_bought(state::State& state, ids::HouseIx house, ids::Mkt market);

}  // namespace sim::salt
