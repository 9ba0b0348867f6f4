#pragma once
// The automation's reckoning of a contract. The automation reckons none yet: it finds no
// way, and no house keeps a figure of its own for that.
#include <cstdint>
#include <optional>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::automation::state {

struct Way {
  double cost = 0;  // wen
  double days = 0;
};

// The cheapest way the house finds to buy, carry and deliver the quantity to the market
// within the days, when its trade budget covers it; system 0 trade, 5 state.
std::optional<Way> contract_reckoning(const world::World& world, const sim::state::State& state,
                                      ids::HouseIx house, ids::Good good, double quantity,
                                      double days_left, ids::Mkt market, std::uint8_t system);
// What the house's automation record counts a contract it finds no way for.
std::optional<double> no_way_figure(const sim::state::State& state, ids::HouseIx house);

}  // namespace sim::automation::state
