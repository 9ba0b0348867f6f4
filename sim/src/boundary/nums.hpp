#pragma once
// The numeric lists every snapshot of the open game refills: per market, per market and
// good, and per route edge and good. They travel beside the snapshot's JSON, not in it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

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
namespace sim::information::wrong {
struct Belief;
}

namespace sim::boundary {

struct Nums {
  std::vector<double> market_days;
  std::vector<double> prices;
  std::vector<std::optional<double>> planned;
  std::vector<double> stocks;
  std::vector<double> demand;
  std::vector<double> inflow;
  std::vector<double> usual_demand;
  std::vector<double> edge_flows;

  // The list the host asks for by its index: 0 market days, 1 prices, 2 stocks, 3 demand,
  // 4 inflow, 5 usual demand, 6 and above edge flows. `planned` is never handed out.
  std::span<const double> handed_out(std::size_t index) const;
};

}  // namespace sim::boundary

namespace sim::boundary::nums {

// What the house knows of the markets' prices, as the information keeps it.
struct Knowledge {
  // Per market, the day of the house's latest price record; a market past the end has none.
  std::span<const std::int32_t> latest;
  // The kept price records by day slot: fields 0 to 3 are price × 100, stock × 100,
  // demand × 10 000 and inflow × 100, column good + market × goods. None: nothing kept.
  const save::DaySlots* records = nullptr;
};

// The house's beliefs about every good at a market, into the list (empty: no beliefs).
using Beliefs =
    std::function<void(ids::Mkt, std::vector<information::wrong::Belief>&)>;

// Refills every list for the player's house (none: no player), reusing their storage.
// The curve cache is only read: a cell marked for rebuilding is priced on a curve built
// for the occasion and dropped.
void refill(const world::World& world, const state::State& state,
            const derived::Derived& derived, std::optional<ids::HouseIx> player,
            const Knowledge& knowledge, const Beliefs& beliefs, Nums& nums);

// The same with the house's knowledge and beliefs taken from the information.
void refill(const world::World& world, const state::State& state,
            const derived::Derived& derived, std::optional<ids::HouseIx> player, Nums& nums);

// Rounds to `places` decimals, halves away from zero.
double round_to(double x, int places);

}  // namespace sim::boundary::nums
