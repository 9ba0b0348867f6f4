#include "people/post/merchant_ties.hpp"

namespace sim::people::post {

double merchant_share_of(const world::World&, const state::State&, ids::Id, std::uint8_t) {
  return 0;
}

std::vector<regard::Line> merchant_lines_of(const world::World&, const state::State&, ids::Mkt,
                                            ids::Id) {
  return {};
}

void merchant_delivered(const world::World&, state::State&, ids::Id, ids::Mkt) {}

}  // namespace sim::people::post
