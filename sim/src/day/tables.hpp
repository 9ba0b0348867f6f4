#pragma once
// The two ordered tables through which every module takes its turn in the day: the day
// parts, run in five groups at the double-hours 3, 4, 9, 10 and 11, and the module hooks,
// each run by the one day part of its slot. Their order is the order of the day and never
// changes at run time. Rows repeat names: a row is its position.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/result.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::day::tables {

// Every day part and hook: the world read only, the state and the derived caches changed.
using Fn = Status (*)(const world::World& world, state::State& state, derived::Derived& derived);

enum class HookSlot : std::uint8_t { Close, Markets, Convoys, Merchants, Automation, Events };
inline constexpr std::size_t kSlotCount = 6;

// "close", "markets", "convoys", "merchants", "automation", "events".
std::string_view slot_name(HookSlot slot);

// A day part calls its function, or, when it has none, runs its hook slot; a slot row has
// no name.
struct DayPart {
  std::string_view name;
  Fn fn = nullptr;
  HookSlot slot = HookSlot::Close;

  constexpr bool runs_slot() const { return fn == nullptr; }
};

// A module's hooks of one slot: each absent or called on its days.
struct ModuleHooks {
  std::string_view name;
  Fn yearly = nullptr;
  Fn monthly = nullptr;
  Fn daily = nullptr;
  HookSlot slot = HookSlot::Close;
};

// An hour's group starts at the day part of this name and ends where the next begins.
struct PartGroup {
  std::uint8_t hour = 0;
  std::string_view first;
};

extern const std::array<DayPart, 35> DAY_PARTS;
extern const std::array<ModuleHooks, 77> HOOKS;
extern const std::array<PartGroup, 5> PART_GROUPS;

}  // namespace sim::day::tables
