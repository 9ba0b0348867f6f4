#include "shangshui/passed.hpp"

namespace sim::shangshui {

void passed_hidden(const world::World&, state::State&, ids::HouseIx, double, std::int32_t) {}

}  // namespace sim::shangshui
