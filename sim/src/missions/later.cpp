#include "missions/later.hpp"

#include <boost/json/value.hpp>

#include "history.hpp"
#include "missions/data_rec.hpp"
#include "world.hpp"

namespace sim::missions::later {

std::int32_t day(const world::World& world, const data::Plan& mission) {
  auto d = history::era_day(world, mission.date);
  return d ? *d : 0;
}

std::string version(const era::Era&, const world::World&) { return {}; }

Result<std::pair<state::State, derived::Derived>> open(const world::World&, const Version& v,
                                                        Worlds&, ids::Mkt, const data::Plan*) {
  return err("a game at a later date opens from a kept world, and no world is kept for day {}",
             v.day);
}

std::optional<boost::json::value> seats_on(const world::World&, const Version&, const Worlds&) {
  return std::nullopt;
}

}  // namespace sim::missions::later
