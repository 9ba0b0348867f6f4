#include "coin.hpp"

#include <vector>

#include "ledger.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::coin {

void take_from_markets(const world::World& world, state::State& state, std::int64_t amount,
                       std::uint32_t receiver) {
  auto& coin = state.holders.coin;
  std::size_t n = world.holder_layout.markets;
  if (n > coin.size() || receiver >= coin.size())
    fatal("coin taken from markets or into a row the holder table lacks");
  std::vector<double> weights(n);
  for (std::size_t i = 0; i < n; ++i) weights[i] = coin[i] > 0 ? static_cast<double>(coin[i]) : 0.0;
  std::vector<std::int64_t> shares = ledger::distribute(amount, weights);
  for (std::size_t i = 0; i < n; ++i) {
    coin[i] -= shares[i];
    coin[receiver] += shares[i];
  }
}

Status open(const world::World& /*world*/, state::State& /*state*/) { return {}; }

Status close_yearly(const world::World&, state::State&, derived::Derived&) { return {}; }
Status close_monthly(const world::World&, state::State&, derived::Derived&) { return {}; }

}  // namespace sim::coin
