#pragma once
// A situation may suspend the world's gate.
namespace sim::state {
struct State;
}

namespace sim::situations {

// Whether a situation suspends the gate now. No situation is played yet, so none does.
bool gate_suspended(const state::State& state);

}  // namespace sim::situations
