#include "people/post/posted.hpp"

namespace sim::people::post {

std::vector<Posted> posted(const state::State&) { return {}; }

}  // namespace sim::people::post

namespace sim::people::post::moments {

std::optional<Man> preview_man(const world::World&, const state::State&, ids::HouseIx) {
  return std::nullopt;
}

}  // namespace sim::people::post::moments
