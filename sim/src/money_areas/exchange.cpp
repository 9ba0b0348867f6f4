#include "money_areas/exchange.hpp"

#include "ledger.hpp"
#include "state.hpp"

namespace sim::money_areas::exchange {

Result<std::int64_t> cross(state::State&, Ctx&, ids::Holder, ids::Holder, std::int64_t, double,
                           ledger::Kind) {
  return err_text("payments across money areas are not open yet");
}

void on_pay(state::State&, std::optional<ids::Holder>, std::optional<ids::Holder>, std::int64_t,
            ledger::Kind) {}

std::optional<ids::Holder> find_purse(const state::State& state, ids::Holder holder,
                                      ids::Area area) {
  if (state.holders.area[holder.v] == area) return std::nullopt;
  return std::nullopt;
}

std::optional<ids::Holder> purse_in(state::State& state, ids::Holder holder, ids::Area area) {
  if (state.holders.area[holder.v] == area) return holder;
  return std::nullopt;
}

Result<std::int64_t> pay_through(state::State& state, Ctx& ctx, ids::Holder /*owner*/,
                                 ids::Holder purse, double x, ids::Holder payee,
                                 ledger::Kind kind) {
  return ledger::pay_with(state, ctx, purse, payee, kind, x, false);
}

}  // namespace sim::money_areas::exchange
