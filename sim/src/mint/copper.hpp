#pragma once
// The terms on which the provinces' treasuries buy copper for the court's mints.
#include <optional>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::mint {

struct CopperBuy {
  ids::Good good;
  double jin_per_string = 0;
  double string = 0;  // coins a string
  double price = 0;   // wen a jin
  bool operator==(const CopperBuy&) const = default;
};

// The copper purchase terms at a market of the home money area, when the mint plan has
// them and the world has copper; none otherwise.
std::optional<CopperBuy> copper_buy(const world::World& world, ids::Mkt market);

// Whether copper may be traded freely: the state's recorded status of the policy
// "copperTrade", else whether the dated day lies in one of its periods.
bool copper_free(const world::World& world, const state::State& state);

}  // namespace sim::mint
