#pragma once
// Population movement.
#include <vector>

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

namespace sim::population {

// Opens the people of a new game: stocks, flows and refugee books per market.
void open(const world::World& world, state::State& state);

// A market's people over the year, the people now first.
struct Year {
  double now = 0;
};
// The people are not counted by market yet: the figure is NaN, which no view shows as
// a number.
Year pop_year(const state::State& state, ids::Mkt market);

// The population's monthly close.
Status close_monthly(const world::World& world, state::State& state, derived::Derived& derived);
// The population's daily close.
Status close_daily(const world::World& world, state::State& state, derived::Derived& derived);

// The people of the markets as the player is shown them, ten lists in this order.
struct PeopleView {
  std::vector<double> now;
  std::vector<double> growth;
  std::vector<double> hunger;
  std::vector<double> births;
  std::vector<double> deaths;
  std::vector<double> moved_in;
  std::vector<double> moved_out;
  std::vector<double> refugees_in;
  std::vector<double> months;
  std::vector<double> flows;
};

// The people view. The movement of people is not kept yet: every list empty.
PeopleView people_view(const world::World& world, const state::State& state);
// The people now of each market, in market order. The people are not kept yet: empty.
std::vector<double> people_now(const world::World& world, const state::State& state);

}  // namespace sim::population
