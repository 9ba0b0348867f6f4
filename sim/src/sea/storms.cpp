#include "sea/storms.hpp"

#include <algorithm>

#include "core/numtext.hpp"
#include "js.hpp"
#include "merchants/ventures_rec.hpp"
#include "movement_rec.hpp"
#include "sea_rec.hpp"
#include "state.hpp"

namespace sim::sea::storms {

void on_roll(std::uint64_t /*seed*/, const Cfg& /*cfg*/, Sea& /*sea*/, std::int32_t /*year*/,
             std::int32_t /*today*/) {}

Result<std::optional<Cfg>> Cfg::build(const world::World& /*world*/) {
  return std::optional<Cfg>{};
}

Status post_news(const world::World&, state::State&, derived::Derived&) { return {}; }

bool sheltered(const state::State& state, std::uint32_t ship) {
  auto it = state.sea.shelters.find(ship);
  return it != state.sea.shelters.end() && it->second.until > state.day;
}

void year(const world::World&, state::State&) {}

std::optional<std::size_t> today(const state::State& state) {
  const auto& storms = state.sea.storms;
  for (std::size_t i = 0; i < storms.size(); ++i)
    if (storms[i].first_day <= state.day && state.day < storms[i].end_day) return i;
  return std::nullopt;
}

std::vector<Hit> meet(state::State& state, std::size_t storm, std::uint32_t ship,
                      std::uint8_t /*kind*/, const movement::Trip& trip, ids::Mkt at) {
  Storm& s = state.sea.storms[storm];
  s.met.push_back(Met{ship, trip.leg == 0 ? trip.from : at});
  return {Hit{s.share}};
}

std::optional<double> cheapest(const trading_party::DecisionTerms&, double, const Hit& hit) {
  if (hit.share > 0) return hit.share;
  return std::nullopt;
}

Result<std::int64_t> throw_over(std::vector<merchants::Line>& lines, double share) {
  if (!(share >= 0 && share <= 1))
    return err("a storm cannot throw over a share of {}", msg_float(share));
  std::int64_t value = 0;
  for (merchants::Line& l : lines) {
    const std::int64_t gone = std::min(l.qty, js::round_wen(static_cast<double>(l.qty) * share));
    if (gone <= 0) continue;
    const double part = static_cast<double>(gone) / static_cast<double>(l.qty);
    const std::int64_t cost_gone = js::round_wen(static_cast<double>(l.cost) * part);
    l.qty -= gone;
    l.cost -= cost_gone;
    value += cost_gone;
  }
  return value;
}

void record_loss(state::State&, std::uint8_t, ids::Holder, std::int64_t) {}

}  // namespace sim::sea::storms
