#include "sample_world.hpp"

#include <filesystem>
#include <utility>

#include "core/result.hpp"
#include "era/bundle.hpp"
#include "source_dir.hpp"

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

}  // namespace sim::testing
