#include "requests/served.hpp"

#include <algorithm>

#include "state.hpp"

namespace sim::requests {

void sold(const world::World&, state::State& state, ids::HouseIx house, ids::Mkt market,
          ids::Good good, ids::Qty units) {
  ids::Qty left = units;
  for (auto& c : state.events.contracts) {
    if (left <= 0) return;
    if (c.house != house || c.state != 0 || !c.giver || !c.dearth || c.market != market ||
        c.good != good || c.due < state.day || c.delivered < 0 || c.delivered >= c.wanted)
      continue;
    const ids::Qty take = std::min(c.wanted - c.delivered, left);
    c.delivered += take;
    left -= take;
  }
}

}  // namespace sim::requests
