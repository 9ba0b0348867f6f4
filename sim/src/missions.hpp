#pragma once
// Mission runs.
#include <string>
#include <vector>
#include <optional>
#include <string>
#include <string_view>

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
namespace sim::missions::data {
struct Plan;
}
namespace sim::orders {
struct Kind;
}

namespace sim::missions {

// The mission a game starts with.
struct Mission {
  bool operator==(const Mission&) const = default;
};

// The world's mission of that id; none when the era has no such mission.
const data::Plan* find(const world::World& world, std::string_view id);

// Starts the mission in a newly opened game: its opening orders and its run.
Status begin(const world::World& world, state::State& state, derived::Derived& derived,
             const data::Plan& mission);

// Whether the run that decides the player's household switch is still open: the first
// further run, else the main run. No run is kept yet.
bool deciding_run_open(const state::State& state);

// Builds the mission's opening house.
Status open_house(const world::World& world, state::State& state, const Mission& mission);

// The mission answers given late in the day.
Status answer_late(const world::World& world, state::State& state, derived::Derived& derived);
// The missions' daily events.
Status events_daily(const world::World& world, state::State& state, derived::Derived& derived);

// Tells the mission that the house gave an order of its own. Missions keep no aims
// that count orders yet.
void ordered(state::State& state, ids::HouseIx house, const orders::Kind& kind);

// The player's hand answered the mission's prompts that the order concerns. No mission
// run keeps prompts yet.
void answer_prompts(state::State& state, ids::HouseIx house, const orders::Kind& kind);

// Whether a scenario waits for the player's answer. No mission run is kept yet, so none does.
bool awaiting(const world::World& world, const state::State& state);

// The house of the state's main mission run; none while no run is kept.
std::optional<ids::HouseIx> main_run_house(const state::State& state);

// A mission run as the achievements read it.
struct RunView {
  ids::HouseIx house;
  std::string mission;  // the mission's id
  bool closed = false;  // it has a closing record
  bool met = false;     // its outcome was met
};
// The further runs in list order, then the main run. No run is kept yet: none.
std::vector<RunView> runs(const state::State& state);
// The code a won mission awards. The missions' award texts are not read yet: empty.
std::string award_of(const data::Plan& mission);
// The text the mission's stage would put to the house. The stages are not read yet: the
// text is empty.
Result<std::string> preview(const world::World& world, state::State& state,
                            derived::Derived& derived, ids::HouseIx house,
                            std::string_view mission, std::string_view stage);

}  // namespace sim::missions
