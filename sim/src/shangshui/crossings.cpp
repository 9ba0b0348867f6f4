#include "shangshui/crossings.hpp"

namespace sim::shangshui {

std::vector<Crossing> crossings_at(const world::World&, const state::State&, ids::Mkt, ids::Mkt,
                                   std::span<const ids::Edge>, std::span<const movement::Load>,
                                   const std::function<double(std::span<const movement::Load>)>&) {
  return {};
}

double crossings_due(const world::World&, const state::State&, std::span<const Crossing> crossings) {
  double due = 0;
  for (const Crossing& c : crossings) due += c.levy;
  return due;
}

}  // namespace sim::shangshui
