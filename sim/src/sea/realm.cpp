#include "sea/realm.hpp"

#include "world.hpp"

namespace sim::sea::realm {

std::vector<std::string> landing_acts(const world::World&, std::int32_t) { return {}; }

std::optional<Passage> passage(const world::World& world, ids::Mkt from, ids::Mkt to) {
  if (!world.sea) return std::nullopt;
  const auto& voyages = world.sea->voyages;
  auto v = voyages.find({from, to});
  if (v == voyages.end()) v = voyages.find({to, from});
  if (v == voyages.end()) return std::nullopt;
  const auto w = world.sea->windows.find(ids::Edge{v->second});
  if (w == world.sea->windows.end()) return std::nullopt;
  const world::Window& home = w->second.inbound;
  Passage p;
  p.two_home = home.second.has_value();
  p.windows = {home.second.value_or(home.first), home.first, w->second.outbound};
  return p;
}

Status judge(const world::World&, state::State&, derived::Derived&, std::string_view,
             std::uint32_t) {
  return {};
}

}  // namespace sim::sea::realm
