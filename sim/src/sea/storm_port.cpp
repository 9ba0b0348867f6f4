#include "sea/storm_port.hpp"

#include <algorithm>

#include "sea/storms.hpp"
#include "sea/storm_waits_rec.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::sea::storms {

std::optional<AtPort> at_port(const world::World& world, const state::State& state,
                              ids::Mkt port) {
  if (!world.sea) return std::nullopt;
  const bool on_the_sea = std::ranges::any_of(world.routes, [&](const world::Route& r) {
    return r.mode.kind == world::Mode::sea && (r.a == port || r.b == port);
  });
  if (!on_the_sea) return std::nullopt;
  const std::optional<std::size_t> storm = today(state);
  if (!storm) return std::nullopt;
  return AtPort{static_cast<std::uint8_t>(*storm), state.sea.storms[*storm].end_day};
}

bool wait(const world::World& world, state::State& state, ids::Mkt port, ids::Edge edge,
          const WaitParty& party) {
  if (edge.i() >= world.routes.size() || world.routes[edge.i()].mode.kind != world::Mode::sea)
    return false;
  const std::optional<AtPort> storm = at_port(world, state, port);
  if (!storm) return false;
  auto& waits = state.sea.storm_waits;
  const bool known = std::ranges::any_of(
      waits, [&](const StormWait& w) { return w.party == party && w.day == state.day; });
  if (!known) waits.push_back(StormWait{party, state.day, storm->until, port, storm->storm});
  return true;
}

}  // namespace sim::sea::storms
