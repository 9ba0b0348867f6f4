#pragma once
// A house's leader haggling with a town's broker: who may bargain, the broker's reserve and
// the exchange of asks and counters.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "bargain_rec.hpp"
#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::bargain {

// The man who bargains for a house.
struct Leader {
  // 0 or 1: a man of the house (1 for one of the firm's hands working for it); 2: none.
  std::uint8_t kind = 2;
  double skill = 0;  // goods skill, 0 to 1
  static Leader of(const world::World& world, const state::State& state, ids::HouseIx house,
                   std::uint32_t man);
};

// The broker's bounds on one good; at or below 0 he asks the going price.
struct Reserve {
  double cap = 0;
  double floor = 0;
};
// The broker's reserve for a deal. No broker keeps one yet: he asks the going price.
Reserve reserve(const world::World& world, const state::State& state, ids::HouseIx house,
                double skill, double standing, const std::string& house_id,
                const std::string& label, ids::Mkt market, ids::Good good, Side side,
                std::int64_t request);

struct Exchange {
  std::vector<Round> rounds;
  double pct = 0;  // the agreed percent when agreed
  ExchangeStatus status = ExchangeStatus::Walked;
};
// Runs the asks against the reserve. No broker answers yet: the house walks away.
Exchange run_exchange(const Reserve& reserve, std::span<const double> asks, bool accept,
                      std::uint8_t patience);

}  // namespace sim::bargain
