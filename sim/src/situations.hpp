#pragma once
// The crisis situations as the rest of the realm asks about them.
#include <cstdint>
#include <optional>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::situations {

// Who holds a market in a crisis and how readily it seizes what arrives there.
struct Holder {
  double seize_rate = 0;
};

// Whether a crisis situation holds `market` with holders that may seize goods. No
// situation is played yet, so none does.
bool held_with_holders(const world::World& world, const state::State& state, ids::Mkt market);

// The holder of `market` in a crisis situation; none while no situation is played.
std::optional<Holder> market_holder(const world::World& world, const state::State& state,
                                    ids::Mkt market);

// A snapshot of who holds the markets in a crisis, taken before the day's orders run.
struct Holders;

// The situation whose power holds `market`, as read against a snapshot of holders (the
// live state when none). No situation is played yet, so none does.
struct HeldTown {
  bool terms = false;  // the power holds the town on terms
};
std::optional<HeldTown> held_town(const world::World& world, const state::State& state,
                                  ids::Mkt market, const Holders* holders);

// Whether the power holding `market` closes it to the houses; never while no situation
// is played.
bool closed_with_holders(const world::World& world, const state::State& state, ids::Mkt market,
                         const Holders* holders);

// Whether the open situation "beishi" has the power "jin" holding `market` after taking
// Yan and before Yan is bought back. Never while no situation is played.
bool yan_taken_by_jin(const state::State& state, ids::Mkt market);

// Whether the member of the house is held captive under a situation; none is yet.
bool captive(const state::State& state, ids::HouseIx house, std::uint32_t member);

// The house a situation waits on for a decision; none while no situation is played.
std::optional<ids::HouseIx> awaiting(const world::World& world, const state::State& state);

// Whether a situation decision waits for that house.
bool waiting(const world::World& world, const state::State& state, ids::HouseIx house);

// The crisis situation that holds the reckoning of the game's end (its index); none while
// no situation is played.
std::optional<std::size_t> reckoning(const world::World& world, const state::State& state);

}  // namespace sim::situations
