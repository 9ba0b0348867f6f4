#include "run/venture_itinerary.hpp"

#include <algorithm>
#include <array>
#include <optional>

#include "core/num.hpp"
#include "merchants/ventures_rec.hpp"
#include "sea/realm.hpp"
#include "sea/storms.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::run::venture_itinerary {

void Venture::through(std::uint16_t a, std::uint32_t b, std::uint32_t c, double time,
                      double amount) {
  if (!(time > last_time)) return;
  const bool present = pending.has_value();
  const Detail d = present ? *pending : Detail{a, b, c};
  if (!legs.empty()) {
    Leg& last = legs.back();
    const bool same_detail = last.has_detail == present &&
                             (!present || (last.c == d.c && last.b == d.b && last.a == d.a));
    if (last.place == place && last.kind == kind && same_detail) {
      last.end = time;
      last.amount += amount;
      last_time = time;
      return;
    }
  }
  legs.push_back(Leg{present, d.c, last_time, time, place, amount, present, d.b, d.a, kind});
  last_time = time;
}

void Report::hazard(ids::Id venture, std::int32_t clock, ids::Mkt market) {
  auto it = ventures.find(venture);
  if (it == ventures.end()) return;
  Venture& v = it->second;
  v.through(0, 0, 0, static_cast<double>(clock) - 1, 0);
  v.pending.reset();
  v.place = market.v;
  v.kind = 5;
}

}  // namespace sim::run::venture_itinerary

namespace sim::run::venture_itinerary {

namespace {

bool within(std::int32_t d, const std::array<double, 2>& span) {
  return span[0] <= d && d <= span[1];
}

// The kind of stay of a voyage at sea; none when the voyage gives no answer.
std::optional<std::uint8_t> voyage_kind(const world::World& world, const state::State& state,
                                        const merchants::Venture& v,
                                        const sim::sea::Voyage& voyage) {
  const std::uint8_t k = voyage.kind;
  if (k == 0 && v.place != voyage.first_port) return 9;
  if (k != 0 && k != 1 && k != 3) return 10;
  const ids::Mkt from = k == 3 ? voyage.second_port : voyage.first_port;
  const std::optional<sim::sea::realm::Passage> passage =
      sim::sea::realm::passage(world, from, voyage.third_port);
  if (!passage) return std::nullopt;
  const std::int32_t year_days = std::max(sat_i32(world.settings.settings.days_per_year), 1);
  const std::int32_t d = state.day % year_days;
  const auto& w = passage->windows;
  const bool open =
      k == 3 ? (within(d, w[1]) || (passage->two_home && within(d, w[0]))) : within(d, w[2]);
  if (!open) return 6;
  return k == 1 ? 7 : 10;
}

}  // namespace

void Report::close_landing(const world::World& world, const state::State& state) {
  const std::int32_t clock = state.day * 12 + state.hour;
  const auto& rows = state.merchants.venture_rows.rows;
  for (auto& [id, it] : ventures) {
    if (id.slot >= rows.size()) continue;
    const merchants::Venture& v = rows[id.slot];
    std::optional<Detail> pending;
    std::uint8_t kind = 10;
    const auto voyage = state.sea.voyages.find(v.number);
    std::optional<std::uint8_t> at_sea;
    if (voyage != state.sea.voyages.end()) at_sea = voyage_kind(world, state, v, voyage->second);
    if (sim::sea::storms::sheltered(state, v.number)) {
      kind = 5;
    } else if (v.wait_until && *v.wait_until > clock) {
      kind = 3;
    } else if (v.setting_out) {
      kind = v.cargo.empty() ? 1 : 0;
      pending = Detail{v.setting_out->a, v.setting_out->b, v.setting_out->c};
    } else if (at_sea) {
      kind = *at_sea;
    } else if (v.idle_since >= 0) {
      kind = 8;
    } else if (v.host >= 0 && !v.cargo.empty()) {
      kind = 4;
    } else if (v.next_day > state.day) {
      kind = 9;
    }
    it.through(0, 0, 0, static_cast<double>(clock), 0);
    it.pending = pending;
    it.place = v.place.v;
    it.kind = kind;
  }
}

}  // namespace sim::run::venture_itinerary
