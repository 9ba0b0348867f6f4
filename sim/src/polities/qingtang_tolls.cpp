#include "polities/qingtang_tolls.hpp"

namespace sim::polities::qingtang {

bool road_opened(const world::World&, const state::State&) { return false; }

}  // namespace sim::polities::qingtang
