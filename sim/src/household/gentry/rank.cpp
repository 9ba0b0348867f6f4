#include "household/gentry/rank.hpp"

namespace sim::household::gentry {

std::vector<std::uint32_t> ranked_men(const world::World&, const state::State&, ids::HouseIx) {
  return {};
}

bool is_protected(const state::State&, ids::HouseIx) { return false; }

bool served_now(const state::State&, ids::HouseIx, std::uint32_t) { return false; }

}  // namespace sim::household::gentry
