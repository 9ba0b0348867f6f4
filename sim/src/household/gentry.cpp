#include "household/gentry.hpp"

namespace sim::household::gentry {

bool is_gentry(const state::State&, const Home&) { return false; }

}  // namespace sim::household::gentry
