#include "day/carry.hpp"

#include <memory>
#include <utility>

#include "derived.hpp"
#include "state.hpp"

namespace sim::day::carry {

std::optional<Carry> take(const state::State& state, const derived::Derived& derived) {
  if (state.hour == 2) return std::nullopt;
  Carry c;
  c.maker_prices = derived.day_records;
  c.laid_salt = derived.market_values;
  c.west_lodge_supplied = derived.day_flag != 0;
  c.dues = derived.dues;
  if (derived.dearth_morning) c.dearth_morning = *derived.dearth_morning;
  c.records = derived.records;
  c.salt_responses = derived.curves.cfg.responses;
  c.ledger_refusal = state.holders.first_refusal;
  return c;
}

void restore(state::State& state, derived::Derived& derived, Carry carry) {
  derived.day_records = std::move(carry.maker_prices);
  derived.market_values = std::move(carry.laid_salt);
  derived.day_flag = carry.west_lodge_supplied ? 1 : 0;
  derived.dues = std::move(carry.dues);
  derived.records = std::move(carry.records);
  if (carry.dearth_morning)
    derived.dearth_morning =
        std::make_shared<const merchants::round::DearthMorning>(std::move(*carry.dearth_morning));
  else
    derived.dearth_morning.reset();
  if (carry.ledger_refusal && !state.holders.first_refusal)
    state.holders.first_refusal = std::move(carry.ledger_refusal);
  // A NaN exponent never compares equal, so such rows always rebuild the curves.
  if (carry.salt_responses != derived.curves.cfg.responses) {
    market::curve::CurveCfg cfg = derived.curves.cfg;
    cfg.responses = std::move(carry.salt_responses);
    derived.curves = market::Curves::make(std::move(cfg), state.markets);
  }
}

}  // namespace sim::day::carry
