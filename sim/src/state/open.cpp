#include "state/open.hpp"

#include <algorithm>
#include <cmath>

#include "agency/review.hpp"
#include "border.hpp"
#include "border/dali.hpp"
#include "border/khotan.hpp"
#include "border/uyghur.hpp"
#include "capacity.hpp"
#include "coin.hpp"
#include "core/num.hpp"
#include "counties.hpp"
#include "court.hpp"
#include "derived.hpp"
#include "firm/farms.hpp"
#include "first_rounds.hpp"
#include "information/postings.hpp"
#include "labour.hpp"
#include "ledger.hpp"
#include "merchants/agents.hpp"
#include "money_areas.hpp"
#include "offices/open.hpp"
#include "polities/economy.hpp"
#include "pops.hpp"
#include "pops/metal.hpp"
#include "population.hpp"
#include "sea/traders.hpp"
#include "shops/counter.hpp"
#include "twotax/register.hpp"
#include "vouchers.hpp"
#include "world.hpp"

namespace sim::state {

namespace {

// The coin of the first `n` rows. Wraps like the fixed-width sum it stands for rather
// than overflowing.
std::int64_t coin_of(const holders::Holders& table, std::size_t n) {
  std::uint64_t sum = 0;
  for (std::size_t i = 0; i < n; ++i) sum += static_cast<std::uint64_t>(table.coin[i]);
  return static_cast<std::int64_t>(sum);
}

// Coin can be taken only between rows the table has.
Status takes_fit(const world::World& world, const State& state, std::uint64_t receiver) {
  std::uint64_t rows = state.holders.size();
  if (world.holder_layout.markets > rows)
    return err("the world lays out {} market rows where the holder table has {} rows",
               world.holder_layout.markets, rows);
  if (receiver >= rows)
    return err("the opening coin would go to holder row {} where the holder table has {} rows",
               receiver, rows);
  return {};
}

}  // namespace

Status take_vault_coin(const world::World& world, State& state) {
  const auto& layout = world.holder_layout;
  std::uint64_t n = world.class_count * world.market_count + layout.class_base;
  if (n > state.holders.size())
    return err("the world's market and class rows need {} holder rows where the holder table "
               "has {}",
               n, state.holders.size());
  double base = static_cast<double>(coin_of(state.holders, static_cast<std::size_t>(n)));
  if (world.coin_figures) {
    base = 0;
    if (!world.coin_figures->empty() && world.coin_figures->front().flag) {
      const auto& a = world.coin_figures->front().amounts;
      base = a[0];
      for (std::size_t i = 1; i < a.size(); ++i) base -= a[i];
    }
  }
  std::int64_t amount = opening_wen(base * world.opening_coin_factor);
  SIM_CHECK(takes_fit(world, state, layout.vault));
  coin::take_from_markets(world, state, amount, layout.vault);
  return {};
}

Status take_port_coin(const world::World& world, State& state) {
  if (!world.sea) return {};
  for (const world::Port& p : world.sea->ports) {
    ids::Mkt port = p.market;
    if (port.i() >= world.port_coin.size())
      return err("the sea world has no opening coin for the port market {}", port);
    const world::PortCoin& m = world.port_coin[port.i()];
    SIM_CHECK(takes_fit(world, state, m.holder));
    coin::take_from_markets(world, state, opening_wen(m.opening_coin), m.holder);
  }
  return {};
}

void note_opening_coin(State& state) {
  state.opening_coin = coin_of(state.holders, state.holders.size());
  std::vector<std::int64_t> held = ledger::area_money(state);
  for (std::size_t a = 0; a < std::min(held.size(), state.area_totals.size()); ++a)
    state.area_totals[a].opening = held[a];
}

std::int64_t opening_wen(double x) {
  if (std::isnan(x)) return 0;
  double whole = std::floor(x);
  if (x - whole >= 0.5) whole += 1.0;
  return sat_i64(whole);
}

Result<State> open_mission(const world::World& world, std::uint64_t seed,
                           const house::open::Options& opening,
                           const std::optional<missions::Mission>& mission) {
  State state = State::make(world, seed);
  if (state.holders.size() != world.holder_layout.total)
    return err("the holder table has {} fixed rows where the world lays out {}",
               state.holders.size(), world.holder_layout.total);
  // The map gave the Qingtang dealers the row after the fixed table; it is theirs before
  // any house or merchant takes a row.
  if (world.qingtang_market && world.qingtang_market->holder_row == state.holders.size()) {
    const ids::Mkt m = world.qingtang_market->market;
    state.holders.push(holders::HolderKind::Regional, world.area_of_market[m.i()], std::nullopt,
                       static_cast<std::uint32_t>(m.i()));
  }
  pops::open(world, state);
  pops::open_markets(world, state);
  SIM_CHECK(court::open(world, state));
  SIM_CHECK(take_vault_coin(world, state));
  sea::traders::open_stock(world, state);
  SIM_CHECK(take_port_coin(world, state));
  SIM_CHECK(merchants::agents::open(world, state));
  firm::farms::open(world, state);
  SIM_CHECK(sea::traders::open_traders(world, state));
  SIM_CHECK(house::open::open(world, state, opening));
  if (mission) SIM_CHECK(missions::open_house(world, state, *mission));
  vouchers::deal(world, state);
  SIM_CHECK(money_areas::paper::open(world, state));
  offices::open(world, state);
  SIM_CHECK(border::open(world, state));
  SIM_CHECK(polities::economy::open(world, state, false));
  agency::review::open(world, state);
  SIM_CHECK(coin::open(world, state));
  population::open(world, state);
  capacity::open(world, state);
  SIM_CHECK(border::dali::open(world, state));
  SIM_CHECK(border::uyghur::open(world, state));
  SIM_CHECK(border::khotan::open(world, state));
  counties::open(world, state);

  note_opening_coin(state);
  information::postings::publish_shop(world, state);
  twotax::register_::open(world, state, true);
  SIM_CHECK(labour::open(world, state));
  shops::counter::open(world, state);
  SIM_CHECK(pops::metal::open(world, state));
  return state;
}

}  // namespace sim::state
