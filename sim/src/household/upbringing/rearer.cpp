#include "household/upbringing/rearer.hpp"

namespace sim::household::upbringing {

std::optional<RearerNow> rearer_of(const world::World&, const state::State&, ids::HouseIx,
                                const house::kin::Kin&) {
  return std::nullopt;
}

}  // namespace sim::household::upbringing
