#pragma once
// The money areas' record of the state and their configuration from the era. Only what
// a new game and a loaded save set is here yet; the money areas add the rest.
#include "core/result.hpp"
#include "save/codec.hpp"

namespace sim::world {
struct World;
}

namespace sim::money_areas {

struct Money {
  double fee = 0;  // the changers' base fee, a fraction
  SIM_FIELDS(fee)
  bool operator==(const Money&) const = default;

  // A new game's record: one row per money area configured in the world.
  static Money make(const world::World& world);
};

// The areas as the era configures them; re-derived from the world on demand.
struct MoneyCfg {
  bool operator==(const MoneyCfg&) const = default;

  // Reads the configuration from the world's money part.
  static Result<MoneyCfg> parse(const world::World& world);
};

}  // namespace sim::money_areas
