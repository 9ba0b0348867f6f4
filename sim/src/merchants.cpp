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

// An agent stays in its home town; a venture is at its place while it does not travel.
// The border traders do not keep their coin in the table's trader rows yet.
std::optional<ids::Mkt> at(const state::State& state, ids::Holder merchant) {
  const holders::Holders& table = state.holders;
  if (merchant.v >= table.kind.size()) return std::nullopt;
  const Merchants& m = state.merchants;
  if (table.kind[merchant.v] == holders::HolderKind::Agent) {
    const AgentRows& rows = m.agent_rows;
    for (std::uint32_t slot = 0; slot < rows.holder.size(); ++slot)
      if (rows.holder[slot] == merchant && m.agents.is_live(slot) && slot < rows.home.size())
        return rows.home[slot];
  } else if (table.kind[merchant.v] == holders::HolderKind::Venture) {
    for (const Venture& v : m.venture_rows.rows)
      if (v.active && v.purse == merchant)
        return !v.trip ? std::optional{v.place} : std::nullopt;
  }
  return std::nullopt;
}

Status merchants_step(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::merchants
