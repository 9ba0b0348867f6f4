// War in the north: where a household can move its seat, what the move costs, and what an
// automated house sells where the war is.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include <boost/json.hpp>
#include <fmt/format.h>

#include "core/numtext.hpp"
#include "ending.hpp"
#include "ending/world_rec.hpp"
#include "house.hpp"
#include "house/orders.hpp"
#include "house/payments.hpp"
#include "house_rec.hpp"
#include "ledger.hpp"
#include "orders/kind_rec.hpp"
#include "orders_rec.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::ending {

namespace south {

// The carriage of the whole household: a fixed part and a part per member of the kin.
double carriage_cost(const world::World& world, const house::House& h) {
  const auto& move = world.settings.ending.move;
  return static_cast<double>(h.kin.size()) * move.per_kin + move.base;
}

// Orders doubles totally: -NaN, -inf, ..., -0, +0, ..., +inf, +NaN.
std::uint64_t total_key(double x) {
  const auto bits = std::bit_cast<std::uint64_t>(x);
  return (bits >> 63) != 0 ? ~bits : bits | (std::uint64_t{1} << 63);
}

double round_kept_float(double x) {
  if (!std::isfinite(x)) return x;
  const double f = std::floor(x);
  return x - f >= 0.5 ? f + 1.0 : f;
}

std::optional<ids::Circuit> circuit_of(const world::World& world, ids::Mkt m) {
  if (m.i() >= world.circuit_of.size()) return std::nullopt;
  return world.circuit_of[m.i()];
}

}  // namespace south

Holding holding(const world::World& world, const state::State& state, ids::HouseIx house,
                ids::Mkt market) {
  const house::House& h = state.houses[house];
  Holding out;
  if (house::branch_deed(state, house, market))
    out.branch = house::building_value(world, sim::orders::Building::Branch);
  const auto it = h.warehouses.find(market);
  if (it != h.warehouses.end()) {
    const std::size_t n = std::min(it->second.size(), world.goods.size());
    for (std::size_t g = 0; g < n; ++g)
      out.total += static_cast<double>(it->second[g]) / static_cast<double>(ids::kUnit) *
                   world.goods[g].base_price;
    if (house::warehouse_deed(state, house, market))
      out.total += house::building_value(world, sim::orders::Building::Warehouse);
  }
  out.total += out.branch;
  return out;
}

std::vector<ids::Circuit> war_circuits(const std::vector<ids::Circuit>& circuit_of,
                                       const std::vector<WarNews>& news) {
  std::vector<ids::Circuit> out;
  for (const WarNews& n : news)
    if (n.market.i() < circuit_of.size()) out.push_back(circuit_of[n.market.i()]);
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

std::vector<ids::Mkt> seat_options(const world::World& world, const house::House& house) {
  std::vector<ids::Mkt> out;
  for (const house::Branch& b : house.branches) out.push_back(b.market);
  for (const auto& entry : house.warehouses) out.push_back(entry.first);
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  std::erase_if(out, [&](ids::Mkt m) {
    return !house::orders::at_home(world, m) || m == house.seat;
  });
  return out;
}

std::vector<ids::Mkt> south_seats(const world::World& world, const state::State& state,
                                  ids::HouseIx house, const std::vector<ids::Circuit>& war) {
  struct Option {
    ids::Mkt market;
    double total = 0;
  };
  std::vector<Option> options;
  for (const ids::Mkt m : seat_options(world, state.houses[house])) {
    const auto region = world.ending.region_of(m);
    if (region && *region != kSouth) continue;
    const auto c = south::circuit_of(world, m);
    if (c && std::binary_search(war.begin(), war.end(), *c)) continue;
    options.push_back({m, holding(world, state, house, m).total});
  }
  std::stable_sort(options.begin(), options.end(), [](const Option& a, const Option& b) {
    const auto ka = south::total_key(a.total), kb = south::total_key(b.total);
    if (ka != kb) return ka > kb;
    return a.market < b.market;
  });
  std::vector<ids::Mkt> out;
  for (const Option& o : options) out.push_back(o.market);
  return out;
}

std::optional<ids::Mkt> seat_advice_from(const world::World& world, const state::State& state,
                                         ids::HouseIx house, const std::vector<WarNews>& news) {
  const house::House& h = state.houses[house];
  if (news.empty() || h.ended) return std::nullopt;
  const std::vector<ids::Circuit> war = war_circuits(world.circuit_of, news);
  const auto seat_circuit = south::circuit_of(world, h.seat);
  if (!seat_circuit || seat_circuit->i() >= world.ending.neighbours.size()) return std::nullopt;
  const auto& near = world.ending.neighbours[seat_circuit->i()];
  const bool threatened = std::any_of(war.begin(), war.end(), [&](ids::Circuit c) {
    return std::find(near.begin(), near.end(), c) != near.end();
  });
  if (!threatened) return std::nullopt;
  const std::vector<ids::Mkt> seats = south_seats(world, state, house, war);
  if (seats.empty()) return std::nullopt;
  return seats.front();
}

std::string carriage(const world::World& world, double amount) {
  std::string unit;
  if (const auto* money = world.era.if_contains("money"))
    if (const auto* o = money->if_object())
      if (const auto* u = o->if_contains("unit"))
        if (const auto* s = u->if_string()) unit = std::string(s->data(), s->size());
  return fmt::format("needs {} {} for the household's carriage", msg_float(amount), unit);
}

std::variant<SouthMove, std::string> south_move(const world::World& world,
                                                const state::State& state, ids::HouseIx house,
                                                double factor) {
  const house::House& h = state.houses[house];
  const auto region = world.ending.region_of(h.seat);
  if (!region || *region == kSouth) return std::string("the household lives in the south already");
  const std::vector<ids::Circuit> war =
      war_circuits(world.circuit_of, history::news::war_news(world, state, house));
  const std::vector<ids::Mkt> seats = south_seats(world, state, house, war);
  if (seats.empty()) return std::string("the house holds no branch or warehouse in the south");
  const ids::Mkt d = seats.front();
  const double f = factor < 0 ? 0.0 : factor;  // NaN stays NaN
  const double cost = south::round_kept_float(south::carriage_cost(world, h) * f);
  if (house::payments::can_market(world, state, house, d, ledger::Kind::Seat, cost))
    return SouthMove{d, cost};
  return carriage(world, cost);
}

std::optional<std::string> move_seat_refusal(const world::World& world, const state::State& state,
                                             ids::HouseIx house, ids::Mkt market) {
  const house::House& h = state.houses[house];
  if (!house::orders::at_home(world, market)) return std::string("no such province");
  if (market == h.seat) return std::string("the household lives there already");
  const bool branch = std::any_of(h.branches.begin(), h.branches.end(),
                                  [&](const house::Branch& b) { return b.market == market; });
  if (branch || h.warehouses.contains(market)) {
    const double cost = south::carriage_cost(world, h);
    if (house::payments::can_market(world, state, house, market, ledger::Kind::Seat, cost))
      return std::nullopt;
    return carriage(world, cost);
  }
  return std::string("the house holds no branch or warehouse there");
}

Status move_to(const world::World& world, state::State& state, derived::Derived& derived,
               ids::HouseIx house, ids::Mkt market, double amount) {
  SIM_TRY(const std::int64_t paid, house::orders::pay_towns(world, state, derived, house, market,
                                                            amount, ledger::Kind::Seat));
  (void)paid;
  house::House& h = state.houses[house];
  const ids::Mkt from = h.seat;
  h.seat = market;
  house::message(state, house,
                 fmt::format("the household moved from {} to {}", world.market_names.at(from.i()),
                             world.market_names.at(market.i())));
  return {};
}

Result<orders::Outcome> move_seat_order(const world::World& world, state::State& state,
                                        derived::Derived& derived, ids::HouseIx house,
                                        ids::Mkt market) {
  if (auto reason = move_seat_refusal(world, state, house, market))
    return orders::Outcome::refused(std::move(*reason));
  SIM_CHECK(move_to(world, state, derived, house, market,
                    south::carriage_cost(world, state.houses[house])));
  return orders::Outcome::done(world.market_names.at(market.i()));
}

Status effect_seat_south(const world::World& world, state::State& state,
                         derived::Derived& derived, bool has_house, ids::HouseIx house,
                         std::optional<double> factor) {
  if (!has_house) return {};
  auto move = south_move(world, state, house, factor.value_or(1.0));
  if (auto* to = std::get_if<SouthMove>(&move)) return move_to(world, state, derived, house, to->to, to->cost);
  house::message(state, house, fmt::format("the household stays: {}", std::get<std::string>(move)));
  return {};
}

std::vector<orders::Kind> war_sale_orders_from(const world::World& world,
                                               const state::State& state, ids::HouseIx house,
                                               const std::vector<WarNews>& news) {
  const house::House& h = state.houses[house];
  std::vector<orders::Kind> out;
  if (h.ended) return out;
  std::vector<WarNews> merged;
  for (const WarNews& n : news) {
    auto it = std::find_if(merged.begin(), merged.end(),
                           [&](const WarNews& m) { return m.market == n.market; });
    if (it == merged.end())
      merged.push_back(n);
    else
      it->day = std::min(it->day, n.day);
  }
  const auto& cfg = world.settings.ending;
  for (const WarNews& n : merged) {
    const auto store = h.warehouses.find(n.market);
    if (store == h.warehouses.end()) continue;
    const bool keeper = std::any_of(h.branches.begin(), h.branches.end(), [&](const house::Branch& b) {
      return b.market == n.market && b.man.has_value();
    });
    const bool led = std::any_of(h.convoys.begin(), h.convoys.end(), [&](const house::Convoy& c) {
      return !c.travel && c.at == n.market && c.leader.has_value();
    });
    if (!keeper && !led) continue;
    double share = static_cast<double>(state.day) - static_cast<double>(n.day) >= cfg.sell_all_after
                       ? 1.0
                       : cfg.sell_first;
    share = std::min(share, 1.0);
    for (std::size_t g = 0; g < store->second.size(); ++g) {
      const ids::Qty q = store->second[g];
      if (q <= 0) continue;
      orders::kind::Sell sell;
      sell.target = orders::TradeTarget::Warehouse;
      sell.market = n.market;
      sell.good = ids::Good{static_cast<std::uint16_t>(g)};
      sell.qty = static_cast<double>(q) / static_cast<double>(ids::kUnit) * share;
      sell.min_price = 0;
      sell.credit = false;
      out.push_back(orders::Kind{sell});
    }
  }
  return out;
}

}  // namespace sim::ending
