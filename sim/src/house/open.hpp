#pragma once
// The player's house at the start of a game.
#include <cstdint>
#include <optional>

#include "core/result.hpp"
#include "ids.hpp"
#include "orders/values_rec.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::house::open {

// Where and how the houses are made: the player's seat and whether its automation runs.
struct Options {
  std::optional<ids::Mkt> seat;  // none: a game without a house of the player
  std::uint8_t automation = 0;   // nonzero: the automation runs every system of the house
  bool operator==(const Options&) const = default;
};

// How the player's house begins: with a shop at its seat, as a trader from afar with
// nothing more, or as an agent placed with a patron's capital.
enum class Opening : std::uint8_t { Shopkeeper, DistantTrader, Agent };

// Makes the player's house at the seat the opening names. Refused once any house exists;
// a failure leaves the houses empty and nothing else changed.
Status open(const world::World& world, state::State& state, const Options& opening);

// Why the seat cannot be the player's: not a province, or a market that a power has
// closed (`closed`) and that no local jurisdiction keeps open (`local`); else nothing.
Status seat_refusal(const world::World& world, ids::Mkt seat, bool closed, bool local);

// The transport a house starts with at the market: a boat where a river or canal leaves
// it, else two carts where a road at home takes carts, else two pack animals.
sim::orders::Units start_units(const world::World& world, ids::Mkt market);

// The transport a shopkeeper keeps at the market: a quarter boat where the house would
// start with a boat, else one cart, else one pack animal.
sim::orders::Units shop_units(const world::World& world, ids::Mkt market);

// Sets the house up as a shopkeeper at the market: rooms rented for a year, the shop,
// and the first convoy cut down to a shopkeeper's transport.
Status open_shop(const world::World& world, state::State& state, derived::Derived& markets,
                 ids::HouseIx house, ids::Mkt market);

}  // namespace sim::house::open
