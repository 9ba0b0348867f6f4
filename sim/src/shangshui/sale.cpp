#include "shangshui/sale.hpp"

#include "shangshui.hpp"

namespace sim::shangshui {

Result<std::int64_t> pay_sale(const world::World& world, state::State& state,
                              derived::Derived& derived, ids::Holder holder, ids::Mkt market,
                              double amount, ids::Good good) {
  const double due = sale_due(world, state, market, good, amount);
  if (!(due > 0)) return std::int64_t{0};
  return pay(world, state, derived, holder, market, due, true);
}

}  // namespace sim::shangshui

namespace sim::shangshui::penalty {

bool search_official(const world::World&, state::State&, ids::HouseIx, std::optional<std::uint32_t>,
                     ids::Mkt, double, std::int32_t, std::string_view) {
  return false;
}
Status share_proceeds(const world::World&, state::State&, derived::Derived&, ids::Holder, ids::Mkt,
                      std::int64_t) {
  return {};
}
Status sentence_official(const world::World&, state::State&, derived::Derived&, ids::HouseIx,
                         ids::Mkt, bool, std::uint32_t) {
  return {};
}
void escaped(const world::World&, state::State&, ids::HouseIx, double) {}

}  // namespace sim::shangshui::penalty
