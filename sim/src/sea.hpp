#pragma once
// The sea.
#include <cstdint>
#include <span>

#include "core/result.hpp"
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
namespace sim::merchants {
struct Line;
}

namespace sim::sea {

// The sea's year.
Status year_step(const world::World& world, state::State& state, derived::Derived& derived);
// The state's sales of sea imports.
Status state_sales_step(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::sea

namespace sim::sea {

// Notes a merchant's ship landing at `port`. The sea's landing log is not kept yet.
void note_landing(state::State& state, std::uint32_t number, ids::Mkt port);

// Lands a ship's cargo at a realm port for `holder`. The state's purchase of landed goods
// and the duty are not built, so the cargo stays with the ship's owner as it is.
Status land(const world::World& world, state::State& state, derived::Derived& derived,
            std::span<const merchants::Line> cargo, ids::Holder holder, ids::Mkt port,
            bool from_abroad);

}  // namespace sim::sea
