#include "sample_world.hpp"

#include <filesystem>
#include <utility>

#include <gtest/gtest.h>

#include "core/result.hpp"
#include "era/bundle.hpp"
#include "source_dir.hpp"
#include "state/open.hpp"

namespace sim::testing {

const era::Era& sample_era() {
  static const era::Era era = [] {
    auto text = era::bundle_dir(std::filesystem::path(source_dir()) / "eras" / "sample");
    if (!text) fatal(text.error().message.c_str());
    auto e = era::Era::from_bundle(*text);
    if (!e) fatal(e.error().message.c_str());
    return std::move(*e);
  }();
  return era;
}

const world::World& sample_world() {
  static const world::World world = [] {
    auto w = world::World::build(sample_era());
    if (!w) fatal(w.error().message.c_str());
    return std::move(*w);
  }();
  return world;
}

const OpenedSample& opened_sample() {
  static const OpenedSample game = [] {
    const world::World& world = sample_world();
    auto state = state::open_mission(world, 7, {}, std::nullopt);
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
