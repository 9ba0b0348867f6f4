#pragma once
// The aims a house may take up, and the aim runs of the game.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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

namespace sim::missions::taken {

// An aim taken up by a house; it has its outcome once won or lost.
struct AimRun {
  ids::HouseIx house;
  std::string aim;  // the aim's id
  bool has_outcome = false;
};

// The aim run under way, if any. Aim runs are not kept yet: none.
std::optional<AimRun> current_run(const state::State& state);
// The closed aim runs, oldest first. None are kept yet.
std::vector<AimRun> closed_runs(const state::State& state);

// The house's kin who may serve as heir. Not chosen yet: none.
std::vector<std::uint32_t> heirs(const state::State& state, ids::HouseIx house);
// What the house lacks to take up the world's aim at that index ("needsStudent", ...),
// or none. Aims ask nothing yet: none.
std::optional<std::string> lacks(const world::World& world, const state::State& state,
                                 ids::HouseIx house, std::size_t aim, std::size_t heirs);
// Whether the aim asks for an heir. Aims carry no kind yet: false.
bool wants_heir(const world::World& world, std::size_t aim);
// The aim's title, Chinese then English. The era's titles are not read yet: empty.
std::pair<std::string, std::string> title(const world::World& world, std::size_t aim);
// The sentence that explains a lack, if it has one. None are written yet.
std::optional<std::string> reason(std::string_view code);

}  // namespace sim::missions::taken
