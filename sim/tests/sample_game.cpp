// The sample game and its goods for the tests: apart from the era and world, which the fuzz
// harnesses share without the test framework.
#include <gtest/gtest.h>

#include <utility>

#include "core/result.hpp"
#include "first_rounds.hpp"
#include "sample_world.hpp"
#include "state/open.hpp"

namespace sim::testing {

Result<state::State> new_state(const world::World& world, std::uint64_t seed,
                               std::optional<ids::Mkt> seat) {
  house::open::Options options;
  options.seat = seat;
  auto state = state::open_mission(world, seed, options, std::nullopt);
  if (!state) return state;
  auto rounds = derived::Derived::rebuild(world, *state);
  first_rounds(world, *state, rounds);
  return state;
}

const OpenedSample& opened_sample() {
  static const OpenedSample game = [] {
    const world::World& world = sample_world();
    auto state = new_state(world, 7);
    if (!state) fatal(state.error().message.c_str());
    auto derived = derived::Derived::rebuild(world, *state);
    return OpenedSample{std::move(*state), std::move(derived)};
  }();
  return game;
}

ids::Good sample_good(std::string_view id) {
  const auto& index = sample_world().good_index;
  if (auto it = index.find(id); it != index.end()) return it->second;
  ADD_FAILURE() << "no good " << id;
  return ids::Good{};
}

}  // namespace sim::testing
