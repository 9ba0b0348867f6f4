#include "information/reckon_departure.hpp"

#include "house/convoy_rec.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::information::reckon {

std::optional<std::int32_t> convoy_day(const state::State&, ids::HouseIx, std::uint32_t,
                                       ids::Mkt) {
  return std::nullopt;
}

std::optional<std::int32_t> house_day(const state::State&, ids::HouseIx, ids::Mkt) {
  return std::nullopt;
}

void set_out(const world::World&, state::State&, ids::HouseIx, std::uint32_t, std::int32_t,
             ids::Mkt, ids::Mkt, std::span<const house::CargoLine>) {}

}  // namespace sim::information::reckon
