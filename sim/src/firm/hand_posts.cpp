#include "firm/hand_posts.hpp"

#include "orders_rec.hpp"

namespace sim::firm::hands {

Result<sim::orders::Outcome> assign(const world::World&, state::State&, derived::Derived&,
                                    ids::HouseIx, std::uint32_t, const sim::orders::Assignment&,
                                    bool) {
  return sim::orders::Outcome::refused("no such kin");
}

}  // namespace sim::firm::hands
