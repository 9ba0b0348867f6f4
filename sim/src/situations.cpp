#include "situations.hpp"

namespace sim::situations {

bool held_with_holders(const world::World&, const state::State&, ids::Mkt) { return false; }

std::optional<Holder> market_holder(const world::World&, const state::State&, ids::Mkt) {
  return std::nullopt;
}

std::optional<HeldTown> held_town(const world::World&, const state::State&, ids::Mkt,
                                  const Holders*) {
  return std::nullopt;
}

bool closed_with_holders(const world::World&, const state::State&, ids::Mkt, const Holders*) {
  return false;
}

bool yan_taken_by_jin(const state::State&, ids::Mkt) { return false; }

bool captive(const state::State&, ids::HouseIx, std::uint32_t) { return false; }

std::optional<ids::HouseIx> awaiting(const world::World&, const state::State&) {
  return std::nullopt;
}

bool waiting(const world::World& world, const state::State& state, ids::HouseIx house) {
  return awaiting(world, state) == house;
}

std::optional<std::size_t> reckoning(const world::World&, const state::State&) {
  return std::nullopt;
}

}  // namespace sim::situations
