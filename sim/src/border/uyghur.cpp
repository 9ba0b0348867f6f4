#include "border/uyghur.hpp"

namespace sim::border::uyghur {

Status open(const world::World& /*world*/, state::State& /*state*/) { return {}; }

}  // namespace sim::border::uyghur
