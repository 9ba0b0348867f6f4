#pragma once
// A producer's sale from its rent stock, settled after the province's trade step: the
// owner's holder pays the commercial tax on its share and the net proceeds are booked in
// the owner's own figures.
#include <cstdint>

#include "core/result.hpp"
#include "ids.hpp"
#include "production/rent.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::production::sale {

// Plain copies taken when the sale is queued, so it can be made on a worker thread.
struct Settlement {
  std::int64_t proceeds = 0;  // the owner's share of the money, already paid to `holder`
  rent::Owner owner;
  ids::Holder holder;  // received the money; pays the tax
  ids::Mkt market;
  ids::Good good;

  // Pays the tax and books the rest; a refused tax payment is returned and nothing booked.
  Status run(const world::World& world, state::State& state, derived::Derived& derived) const;
  // Books the proceeds less the tax paid by the owner's kind.
  void book(state::State& state, std::int64_t tax_paid) const;
};

}  // namespace sim::production::sale
