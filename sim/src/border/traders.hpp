#pragma once
// The border traders' own dealings: planning their journeys, remembering their rounds,
// selling and keeping their households. None of these is carried out yet: plans find
// nothing, and selling, keeping and remembering change nothing.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "border_rec.hpp"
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

namespace sim::border::traders {

// A planned inland journey: the market the trader sets out for and, when the plan buys
// for the way there, the goods of its planned trip in the plan's order.
struct TraderPlan {
  ids::Mkt market;
  std::optional<std::vector<ids::Good>> trip;
  bool operator==(const TraderPlan&) const = default;
};

// The trader's next journey, planned as if it stood at home when `from_home` is set.
// Nothing is planned yet: none.
std::optional<TraderPlan> trader_plan(const world::World& world, state::State& state,
                                      derived::Derived& derived, std::size_t trader,
                                      bool from_home);

// The trader sells its cargo at the market it stands at. Not sold yet: nothing changes.
Status sell_cargo(const world::World& world, state::State& state, derived::Derived& derived,
                  std::size_t trader);

// The trader sells its cargo over the border to its partner. Not sold yet: nothing changes.
Status sell_to_its_partner(const world::World& world, state::State& state,
                           derived::Derived& derived, std::size_t trader);

// The trader's keep for the day. Not kept yet: nothing is spent.
Status keep(const world::World& world, state::State& state, derived::Derived& derived,
            std::size_t trader);

}  // namespace sim::border::traders

namespace sim::border::traders::rounds {

// Remembers a journey to `place` begun on `day` in the round, with the goods of its
// planned trip when it has one. Rounds are not laid out yet: nothing is remembered.
void remember(TraderRound& round, ids::Mkt place, std::int32_t day,
              const std::optional<std::vector<ids::Good>>& trip);

}  // namespace sim::border::traders::rounds
