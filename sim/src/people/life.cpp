#include "people/life.hpp"

#include <boost/json.hpp>

namespace sim::people::life {

Life kin_life(const world::World&, const state::State&, const house::kin::Kin&, std::uint32_t,
              ids::Mkt, std::string_view) {
  return {};
}

boost::json::value json(const Life&) { return nullptr; }

}  // namespace sim::people::life
