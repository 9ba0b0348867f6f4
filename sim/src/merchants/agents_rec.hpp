#pragma once
// The agents' own rows beside the merchants' slot table: what each agent is, where it
// lives, where its coin is, its planners' rounds, and the tallies of those rounds.
#include <array>
#include <cstdint>
#include <vector>

#include "ids.hpp"
#include "merchants/round_rec.hpp"
#include "save/codec.hpp"

namespace sim::merchants {

enum class Tier : std::uint8_t { Petty = 0, Small = 1, Middling = 2, Rich = 3, House = 4 };
constexpr std::uint32_t enum_count(Tier) { return 5; }

// The nine round tallies, by position.
enum class Tally : std::uint8_t { First, Loss, Law, Head, Idle, Taken, Dropped, OnRoute, OnNews };
inline constexpr std::size_t kTallies = 9;
using Tallies = std::array<std::int32_t, kTallies>;

struct AgentRows {
  std::vector<std::uint32_t> order;  // agent slots in the agents' fixed order
  // Per agent slot:
  std::vector<Tier> tier;
  std::vector<ids::Mkt> home;
  std::vector<ids::Holder> holder;  // where the agent's coin is
  // An agent outside its market's tier pools plans as one middle planner.
  std::vector<bool> outside_pools;
  // The planners' rounds, by planner index; grown as rounds are asked for.
  std::vector<std::vector<round::Round>> rounds;
  Tallies tallies{};
  SIM_FIELDS(order, tier, home, holder, outside_pools, rounds, tallies)
  bool operator==(const AgentRows&) const = default;

  // The live agents of the order list, in that order.
  std::vector<ids::Id> in_order(const ids::Slots& agents) const {
    std::vector<ids::Id> out;
    for (std::uint32_t s : order)
      if (agents.is_live(s)) out.push_back(ids::Id{s, agents.generations[s]});
    return out;
  }
  std::int32_t& tally(Tally t) { return tallies[static_cast<std::size_t>(t)]; }
};

}  // namespace sim::merchants
