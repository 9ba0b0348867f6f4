#pragma once
// Where the merchant that owns a venture is at home.
#include <optional>

#include "ids.hpp"

namespace sim::state {
struct State;
}

namespace sim::merchants {

// The home market of the merchant owning the venture holder; none for any other holder.
// The ventures do not name their merchant's home yet: none.
std::optional<ids::Mkt> venture_home(const state::State& state, ids::Holder venture);

}  // namespace sim::merchants
