#pragma once
// Gentry households.
#include "household/home_rec.hpp"

namespace sim::state {
struct State;
}

namespace sim::household::gentry {

// Whether the household counts as gentry. Merchant households are not kept yet: no.
bool is_gentry(const state::State& state, const Home& home);

}  // namespace sim::household::gentry
