#include "labour/view.hpp"

#include <boost/json.hpp>

namespace sim::labour::view {

boost::json::value workshop(const world::World&, const state::State&, ids::HouseIx,
                            const house::Workshop&) {
  return nullptr;
}

}  // namespace sim::labour::view
