#pragma once
// The planners of a merchant agent and the kinds they plan as.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "ids.hpp"
#include "merchants/agents_rec.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::merchants::kinds {

inline constexpr std::uint8_t kWholeAgent = 0;  // tag of a "house" agent's one planner
inline constexpr std::uint8_t kAxesPlanner = 1;
inline constexpr std::uint8_t kEndOfList = 2;

// A planner: its tag and its law and risk axes, each -1, 0 or +1. The law axis runs
// lenient, middling, strict; the risk axis cautious, middling, bold.
struct Planner {
  std::uint8_t tag = kEndOfList;
  std::int8_t law = 0;
  std::int8_t risk = 0;
  bool operator==(const Planner&) const = default;
};

// Where a planner's round and its on-the-road figure sit: 0 for a whole-agent planner,
// else (law + 1) × 3 + (risk + 1).
std::size_t planner_index(Planner p);

// An agent's planners in order: one whole-agent planner for a "house" agent; one middle
// planner for an agent outside its market's tier pools; else nine, law-major.
std::vector<Planner> planners(Tier tier, bool outside_pools);

// A planner's kind with its decision terms. Only the house kind's spending factor is
// modelled; the kinds' terms are not built yet.
struct Kind {
  std::optional<double> house_spending;  // present for the house kind terms
  bool operator==(const Kind&) const = default;
};

// The kind a planner plans as. Not built yet: no terms.
Kind of(const world::World& world, const state::State& state, ids::Id agent, Planner p);

// What each of an agent's nine planners has on the road, by planner index, from the
// agent's ventures. Ventures are not built yet: nothing.
std::array<double, 9> on_road(const state::State& state, const std::vector<ids::Id>& ventures);

}  // namespace sim::merchants::kinds
