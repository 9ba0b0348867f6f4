#include "sea/voyage_rules.hpp"

#include "state.hpp"
#include "world.hpp"

namespace sim::sea {

std::optional<ids::Edge> voyage_edge(const world::World& world, ids::Mkt from, ids::Mkt to) {
  if (!world.sea) return std::nullopt;
  const auto& voyages = world.sea->voyages;
  auto v = voyages.find({from, to});
  if (v == voyages.end()) v = voyages.find({to, from});
  if (v == voyages.end()) return std::nullopt;
  return ids::Edge{v->second};
}

std::optional<VoyageWindows> windows_of(const world::World& world, ids::Mkt from, ids::Mkt to) {
  const std::optional<ids::Edge> edge = voyage_edge(world, from, to);
  if (!edge) return std::nullopt;
  const auto w = world.sea->windows.find(*edge);
  if (w == world.sea->windows.end()) return std::nullopt;
  return VoyageWindows{w->second.outbound, w->second.inbound.first, w->second.inbound.second};
}

void count_voyage(const world::World&, state::State&, ids::HouseIx, ids::Mkt, bool) {}

}  // namespace sim::sea

namespace sim::sea::law {

std::optional<std::string> sailing_limit(const world::World&, ids::Mkt, ids::Mkt, std::int32_t,
                                         double) {
  return std::nullopt;
}

void sail_hidden(state::State&, ids::HouseIx, std::uint32_t) {}

std::optional<std::string> kept_departs(const world::World&, const state::State&,
                                        const derived::Derived&, ids::HouseIx, std::size_t,
                                        ids::Mkt, std::uint8_t) {
  return std::nullopt;
}

}  // namespace sim::sea::law

namespace sim::sea::loans {
bool application_pending(const state::State&, ids::HouseIx, std::uint32_t) { return false; }
}  // namespace sim::sea::loans

namespace sim::sea::coin {
void carried_abroad(state::State&, std::int64_t) {}
}  // namespace sim::sea::coin

namespace sim::sea::news {
void set_out(state::State&, derived::Derived&, ids::Mkt) {}
}  // namespace sim::sea::news
