#pragma once
// Planted arrival news: how it presses prices, and the year's tally of sales it pressed.
#include <cstdint>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::information::lies {

// The price factor planted arrival news presses on the good at the market. No news is
// planted yet: 1.
double arrival_press(const state::State& state, ids::Mkt market, ids::Good good);
// Notes a sale the news pressed, losing `loss` wen, in the year's record. The record is not
// kept yet: nothing.
void note_pressed(state::State& state, std::int32_t day, double loss);

}  // namespace sim::information::lies
