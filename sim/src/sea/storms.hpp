#pragma once
// The storms at sea.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/result.hpp"
#include "ids.hpp"
#include "sea/storms_rec.hpp"

namespace sim::sea {
struct Sea;
}
namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}
namespace sim::movement {
struct Trip;
}
namespace sim::merchants {
struct Line;
}
namespace sim::trading_party {
struct DecisionTerms;
}

namespace sim::sea::storms {

// After a roll: when the storms were drawn for `year`, drops those from `today` on and
// draws the rest of the year again from `seed`.
void on_roll(std::uint64_t seed, const Cfg& cfg, Sea& sea, std::int32_t year,
             std::int32_t today);

// Posts the day's storm bulletins.
Status post_news(const world::World& world, state::State& state, derived::Derived& derived);

// Whether the ship is kept in port by the weather today.
bool sheltered(const state::State& state, std::uint32_t ship);

// Makes sure the year's storms are drawn. They are not drawn yet: the storms are those the
// sea record already holds.
void year(const world::World& world, state::State& state);

// The storm raging today: its position in the sea record's storms; none without one.
std::optional<std::size_t> today(const state::State& state);

// What a storm did to a ship it met.
struct Hit {
  double share = 0;  // of the cargo that would have to go over the side
};

// The ship meets the storm at `storm` where its trip has reached (`at` is the ship's
// present place): the storm notes the ship and the start of its current edge and gives
// its hits.
std::vector<Hit> meet(state::State& state, std::size_t storm, std::uint32_t ship,
                      std::uint8_t kind, const movement::Trip& trip, ids::Mkt at);

// The share of the cargo the party throws over for the hit; none when it keeps it all.
// The weighing of the cargo against the delay in port is not built: a hit's whole share
// goes.
std::optional<double> cheapest(const trading_party::DecisionTerms& terms, double delay_days,
                               const Hit& hit);

// Throws `share` of each line over (half away from zero, never more than the line holds);
// the lines keep the rest, their cost in proportion. Gives the cost of what went over.
Result<std::int64_t> throw_over(std::vector<merchants::Line>& lines, double share);

// Records a party's storm loss. The storms' log is not kept yet.
void record_loss(state::State& state, std::uint8_t kind, ids::Holder holder, std::int64_t value);

}  // namespace sim::sea::storms
