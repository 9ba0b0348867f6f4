#include "production/sale.hpp"

#include "shangshui.hpp"
#include "state.hpp"

namespace sim::production::sale {

Status Settlement::run(const world::World& world, state::State& state,
                       derived::Derived& derived) const {
  const double due =
      shangshui::producer_sale(world, state, market, good, static_cast<double>(proceeds))[0];
  SIM_TRY(const std::int64_t paid, shangshui::pay(world, state, derived, holder, market, due, true));
  book(state, paid);
  return {};
}

void Settlement::book(state::State& state, std::int64_t tax_paid) const {
  const auto net = static_cast<std::int64_t>(static_cast<std::uint64_t>(proceeds) -
                                             static_cast<std::uint64_t>(tax_paid));
  auto add = [](std::int64_t& total, std::int64_t x) {
    total = static_cast<std::int64_t>(static_cast<std::uint64_t>(total) +
                                      static_cast<std::uint64_t>(x));
  };
  if (const auto* id = std::get_if<ids::Id>(&owner)) {
    merchants::Merchants& m = state.merchants;
    // An agent gone since the stock was made books nothing; the money stays with the holder.
    if (!m.agents.is_current(*id)) return;
    if (id->slot >= m.operating_gain.size())
      fatal("merchants: the operating gain column is shorter than the agents' slots");
    m.operating_gain[id->slot] += static_cast<double>(net);
    add(m.year.rent_sales, net);
  } else if (std::holds_alternative<ids::HouseIx>(owner)) {
    add(state.firm.rent_sales, net);
  }
}

}  // namespace sim::production::sale
