#pragma once
// House information: knowledge, news and price records.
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
namespace sim::save {
struct DaySlots;
}

namespace sim::information::records {
struct Records;
}

namespace sim::information {

// The records a trial copy of the state decides with: the game's records reopened for the
// copy, opened afresh when they are not of the copy's day. The records keep nothing yet.
records::Records reopened_records(const world::World& world, const state::State& copy,
                                  const records::Records& game);

// Records the day's market facts into the information buffer.
Status record_buffer(const world::World& world, state::State& state, derived::Derived& derived);
// The day's update of what every house knows.
Status update_known(const world::World& world, state::State& state, derived::Derived& derived);

// Per market, the day from which the house knows the market's prices; empty while no
// house knowledge is kept.
std::span<const std::int32_t> known_days(const state::State& state, ids::HouseIx house);

// The day-by-day price knowledge, known prices in hundredths in its first field; none
// while it is not kept.
const save::DaySlots* price_slots(const state::State& state);

}  // namespace sim::information
