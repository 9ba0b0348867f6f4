#include "information/told.hpp"

namespace sim::information::talk {

void told_by(const world::World&, state::State&, ids::Mkt, std::int32_t, ids::Mkt, std::int32_t,
             ids::Mkt, std::uint16_t, std::uint16_t) {}
void lay_out(const world::World&, state::State&, std::int32_t) {}
bool raise_departures_until(state::State&, ids::Mkt, std::int32_t, std::int32_t) { return false; }
void raise_until(state::State&, ids::Mkt, std::int32_t) {}

}  // namespace sim::information::talk
