#include "boundary/quests.hpp"

#include <boost/json.hpp>

namespace sim::boundary::quests {

boost::json::value view(const world::World&, const state::State&, std::uint16_t) {
  return boost::json::object{};
}

}  // namespace sim::boundary::quests
