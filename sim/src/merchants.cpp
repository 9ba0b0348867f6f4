#include "merchants.hpp"

#include "state.hpp"

namespace sim::merchants {

void operating_gain(state::State& state, ids::Holder holder, double amount) {
  const auto& table = state.holders;
  if (holder.v >= table.size() || table.kind[holder.v] != holders::HolderKind::Agent) return;
  Merchants& m = state.merchants;
  const std::uint32_t slot = table.record[holder.v];
  if (!m.agents.is_live(slot) || slot >= m.estate_holder.size() ||
      slot >= m.operating_gain.size())
    return;
  if (m.estate_holder[slot] != holder.v) return;
  m.operating_gain[slot] += amount;
}

// The agents', ventures' and traders' records do not say where they stand yet.
std::optional<ids::Mkt> at(const state::State&, ids::Holder) { return std::nullopt; }

Status merchants_step(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::merchants
