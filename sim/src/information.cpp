#include "information.hpp"

#include "information/records_rec.hpp"

namespace sim::information {

Status record_buffer(const world::World&, state::State&, derived::Derived&) { return {}; }
Status update_known(const world::World&, state::State&, derived::Derived&) { return {}; }

std::span<const std::int32_t> known_days(const state::State&, ids::HouseIx) { return {}; }

const save::DaySlots* price_slots(const state::State&) { return nullptr; }

records::Records reopened_records(const world::World&, const state::State&,
                                  const records::Records& game) {
  return game;
}

}  // namespace sim::information
