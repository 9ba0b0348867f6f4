#pragma once
// The households of the non-player merchants.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ids.hpp"

namespace sim::state {
struct State;
}

namespace sim::merchants::household {

// What names a merchant household: its one-character mark and its number.
struct Mark {
  std::string letter;
  std::uint32_t number = 0;
};

// The mark of the agent's household, or none. The households are not kept yet: none.
std::optional<Mark> mark(const state::State& state, ids::Id agent);

// One kin member of a merchant household.
struct Member {
  std::uint32_t id = 0;
  std::string name;
  std::string surname;
  bool female = false;
  std::int32_t age = 0;
  std::optional<std::uint32_t> spouse;  // kin id
  std::uint8_t degree = 0;              // 0 none, 1 juren, 2 gongshi, 3 jinshi
  bool office = false;                  // the kin's post is an office
};

// One of a great merchant house's trade rounds: its stops' markets and its goods.
struct TradeRound {
  std::vector<ids::Mkt> stops;
  std::vector<ids::Good> goods;
};

// A great merchant house's household: its head's kin id, its kin in household order, and
// the house's trade rounds.
struct Household {
  std::uint32_t head = 0;
  std::vector<Member> kin;
  std::vector<TradeRound> rounds;
};

// The agents that run an independent house, in the list's order, alive or not. The
// households are not kept yet: none.
std::vector<ids::Id> great_houses(const state::State& state);

// The agent's household, or none. The households are not kept yet: none.
std::optional<Household> of(const state::State& state, ids::Id agent);

}  // namespace sim::merchants::household
