#include "border/khotan.hpp"

namespace sim::border::khotan {

Status open(const world::World& /*world*/, state::State& /*state*/) { return {}; }

}  // namespace sim::border::khotan
