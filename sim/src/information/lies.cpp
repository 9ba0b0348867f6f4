#include "information/lies.hpp"

namespace sim::information::lies {

double arrival_press(const state::State&, ids::Mkt, ids::Good) { return 1.0; }
void note_pressed(state::State&, std::int32_t, double) {}

}  // namespace sim::information::lies
