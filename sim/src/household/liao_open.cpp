#include "household/liao_open.hpp"

namespace sim::household::liao_exam {

bool open(const world::World&, const state::State&, ids::HouseIx) { return true; }

}  // namespace sim::household::liao_exam
