#include "shangshui/shortfall.hpp"

namespace sim::shangshui {

double shortfall(const world::World&, const state::State&, ids::Mkt) { return 0; }

}  // namespace sim::shangshui
