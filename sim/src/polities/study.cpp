#include "polities/study.hpp"

namespace sim::polities::xingqing {
bool study_closed(const world::World&, const state::State&, ids::HouseIx, ids::Mkt) {
  return false;
}
}  // namespace sim::polities::xingqing

namespace sim::polities {
std::optional<std::string> nanjing_controller(const world::World&, const state::State&,
                                              ids::Mkt) {
  return std::nullopt;
}
}  // namespace sim::polities
