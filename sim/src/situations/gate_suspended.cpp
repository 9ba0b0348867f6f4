#include "situations/gate_suspended.hpp"

namespace sim::situations {

bool gate_suspended(const state::State&) { return false; }

}  // namespace sim::situations
