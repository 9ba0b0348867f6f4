#pragma once
// The households of the non-player merchants.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ids.hpp"

namespace sim::world {
struct World;
}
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

// The household's display name. The households are not kept yet: empty.
std::string name(const world::World& world, const state::State& state, ids::Id agent);

// The name of the household's kin member, while the household is live. The households
// are not kept yet: none.
std::optional<std::string> kin_name(const state::State& state, ids::Id agent, std::uint32_t kin);

// Whether the agent's household is a great merchant house. The households are not kept
// yet: none is.
bool great_house(const state::State& state, ids::Id agent);

// How the merchant households have fared: risen, divided, fallen, ended, the merchants'
// own counts with those of every household that keeps its own. Not kept yet: 0 each.
std::array<std::uint32_t, 4> fates(const state::State& state);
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
