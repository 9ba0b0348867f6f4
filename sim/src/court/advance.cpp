#include "court/advance.hpp"

namespace sim::court::advance {

Backing backing(const world::World&, const state::State&, ids::HouseIx, const Offer&) {
  return Backing::Covered;
}

}  // namespace sim::court::advance
