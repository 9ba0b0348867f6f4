#include "polities/resident_roads.hpp"

#include "state.hpp"
#include "world.hpp"

namespace sim::polities::resident {

std::optional<ids::Edge> available(const world::World&, const state::State&, ids::HouseIx,
                                   ids::Mkt, ids::Mkt) {
  return std::nullopt;
}

std::string ruler(const world::World&, const state::State&, ids::Mkt) { return {}; }

// The polity records keep no names yet: the key stands for its polity.
std::string polity_name(const world::World&, const std::string& key) { return key; }

}  // namespace sim::polities::resident

namespace sim::polities::xingqing {
bool resident_market(const world::World&, const state::State&, ids::HouseIx) { return false; }
}  // namespace sim::polities::xingqing

namespace sim::polities::qingtang {
std::optional<Road> road(const world::World&) { return std::nullopt; }
std::uint8_t history_mode(const state::State&) { return 0; }
}  // namespace sim::polities::qingtang
