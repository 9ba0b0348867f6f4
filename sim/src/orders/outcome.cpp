#include "orders_rec.hpp"

namespace sim::orders {

Outcome Outcome::done(std::string detail) { return Done{{}, std::move(detail), 0}; }

Outcome Outcome::waits() { return done("waits for the convoy"); }

Outcome Outcome::refused(std::string reason) { return Refused{std::move(reason)}; }

Outcome Outcome::with_bargains(Outcome outcome, std::optional<Settlement> settlement) {
  return with_bargains(std::move(outcome), std::move(settlement), std::nullopt);
}

Outcome Outcome::with_bargains(Outcome outcome, std::optional<Settlement> first,
                               std::optional<Settlement> second) {
  if (auto* done = std::get_if<Done>(&outcome)) {
    if (first) done->settlements.push_back(std::move(*first));
    if (second) done->settlements.push_back(std::move(*second));
  }
  return outcome;
}

}  // namespace sim::orders
