#pragma once
// Events: the engine's day.
#include <optional>
#include <string>
#include <string_view>
#include <cstdint>
#include <functional>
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

namespace sim::events {

// The day's events.
Status events_step(const world::World& world, state::State& state, derived::Derived& derived);

// A pending event as those outside the engine see it: its id and the house it waits on.
struct PendingRef {
  std::uint32_t id = 0;
  ids::HouseIx house;
  std::uint32_t def = 0;  // index of its event definition
};

// The state's pending events, in order. No event is kept pending yet.
std::vector<PendingRef> pending(const state::State& state);

// The house of each key of the record of last-fired days, in record order. No event has
// fired yet: none.
std::vector<ids::HouseIx> fired_houses(const state::State& state);

// One answered choice of an event.
struct Answered {
  std::int32_t day = 0;
  std::int32_t choice = 0;
  ids::HouseIx house;
  std::uint32_t def = 0;  // index of its event definition
};
// The record of answered choices, in its order. No event is answered yet: none.
std::vector<Answered> answered(const state::State& state);

// Removes the pending events that `drop` picks; the others keep their order.
void drop_pending(state::State& state, const std::function<bool(const PendingRef&)>& drop);

struct Contract;
// The kind of a contract ("hedi", "hemai", "escort", "chama"). Contracts carry no kind
// yet: none.
std::optional<std::string> contract_kind(const Contract& contract);

// The house's answer to the event of that id: the choice's index and the day given. No
// answers are kept yet: none.
struct Answer {
  std::uint32_t choice = 0;
  std::int32_t day = 0;
};
std::optional<Answer> answer_of(const state::State& state, ids::HouseIx house,
                                std::string_view event);
// Whether the world defines an event of that id. No definitions are read yet: never.
bool defined(const world::World& world, std::string_view event);

}  // namespace sim::events
