#pragma once
// Games that open at a later starting date: their worlds are run forward from the era's
// first day and kept. No world is kept yet, so no such game opens.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include <boost/json/fwd.hpp>

#include "core/result.hpp"
#include "derived.hpp"
#include "ids.hpp"
#include "sim.hpp"
#include "situations_rec.hpp"
#include "state.hpp"

namespace sim::era {
class Era;
}
namespace sim::missions::data {
struct Plan;
}

namespace sim::missions::later {

// The store of kept worlds, borrowed by whatever opens a game at a later date.
struct Worlds {};

// What keys a kept world: the world data's version, the seed, the starting day and the mode.
struct Version {
  std::string version;
  std::uint64_t seed = 0;
  std::int32_t day = 0;
  situations::Mode mode = situations::Mode::Historical;
};

// A world being run forward from the era's first day to a later starting date, to be kept
// under its key once it gets there. Its current day is its state's clock day; its parallel
// steps use the worker-thread count of its derived caches, as an open game's do.
struct Making {
  Sim sim;
  Version key;
  std::int32_t target = 0;
};

// The mission's opening day.
std::int32_t day(const world::World& world, const data::Plan& mission);

// The version text of the world data that keys kept worlds.
std::string version(const era::Era& era, const world::World& world);

// The state of a game at that later date with the player's house at the seat.
Result<std::pair<state::State, derived::Derived>> open(const world::World& world,
                                                        const Version& version, Worlds& worlds,
                                                        ids::Mkt seat,
                                                        const data::Plan* mission);

// The seats open to a new house at that date; none while no world is kept for it.
std::optional<boost::json::value> seats_on(const world::World& world, const Version& version,
                                           const Worlds& worlds);

}  // namespace sim::missions::later
