#include "grain_orders.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "belief.hpp"
#include "derived.hpp"
#include "ending.hpp"
#include "history.hpp"
#include "house.hpp"
#include "js.hpp"
#include "ledger.hpp"
#include "market.hpp"
#include "market/trade.hpp"
#include "money_areas/exchange.hpp"
#include "offices.hpp"
#include "people/commendation.hpp"
#include "people/conduct.hpp"
#include "pops/imports.hpp"
#include "shangshui.hpp"
#include "state.hpp"
#include "trading_party.hpp"
#include "unlawful.hpp"
#include "world.hpp"

namespace sim::grain_orders {

namespace {

// Absent or "end", the era's last day.
Result<std::int32_t> until_day(const world::World& world, const std::optional<std::string>& text) {
  return history::era_day(world, text ? std::string_view(*text) : std::string_view("end"));
}

void lift_grain_embargo(market::Markets& grid, std::uint16_t m) {
  grid.embargo_mode[m] = 0;
  std::erase_if(grid.embargoed, [m](const market::EmbargoPair& p) { return p.first == m; });
}

bool embargo_holds(const market::Markets& grid, ids::Mkt f, ids::Mkt t) {
  if (f == t || f.i() >= grid.markets()) return false;
  const std::uint8_t mode = grid.embargo_mode[f.i()];
  if (mode == 0) return false;
  if (mode == 2) {
    const market::EmbargoPair p{f.v, t.v};
    if (!std::binary_search(grid.embargoed.begin(), grid.embargoed.end(), p)) return false;
  }
  return true;
}

bool is_grain(const world::World& world, ids::Good g) {
  return g.i() < world.goods.size() && world.goods[g.i()].grain;
}

const unlawful::Act* capped_act(const world::World& world) {
  return unlawful::act(world, "cappedGrain");
}

}  // namespace

Result<std::vector<std::uint16_t>> provinces_named(const world::World& world,
                                                   std::span<const std::string> names) {
  const std::size_t provinces = world.province_count;
  std::vector<std::uint16_t> out;
  for (const std::string& name : names) {
    if (name == "*") {
      for (std::size_t p = 0; p < provinces; ++p) out.push_back(static_cast<std::uint16_t>(p));
    } else if (name.starts_with('@')) {
      const std::string_view circuit = std::string_view(name).substr(1);
      auto at = std::find(world.circuit_names.begin(), world.circuit_names.end(), circuit);
      if (at == world.circuit_names.end()) return err("history: no circuit {}", circuit);
      const auto c = static_cast<std::size_t>(at - world.circuit_names.begin());
      for (std::size_t p = 0; p < provinces && p < world.circuit_of.size(); ++p) {
        if (world.circuit_of[p].i() == c) out.push_back(static_cast<std::uint16_t>(p));
      }
    } else {
      auto at = world.market_index.find(name);
      if (at == world.market_index.end() || at->second.i() >= provinces) {
        return err("history: no province {}", name);
      }
      out.push_back(at->second.v);
    }
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

Status effect_embargo(const world::World& world, state::State& state, derived::Derived& derived,
                      const EmbargoArg& arg) {
  GrainOrder order;
  order.id = arg.id.value_or("embargo");
  order.embargo = true;
  if (arg.provinces) {
    SIM_TRY(order.provinces, provinces_named(world, *arg.provinces));
  }
  if (arg.to) {
    SIM_TRY(order.to, provinces_named(world, *arg.to));
  }
  SIM_TRY(order.until, until_day(world, arg.until));
  apply(world.grains, state.markets, derived.curves, order);
  state.grain_orders.orders.push_back(std::move(order));
  return {};
}

Status effect_price_cap(const world::World& world, state::State& state, derived::Derived& derived,
                        const CapArg& arg) {
  GrainOrder order;
  order.id = arg.id.value_or("priceCap");
  if (arg.provinces) {
    SIM_TRY(order.provinces, provinces_named(world, *arg.provinces));
  }
  SIM_TRY(order.until, until_day(world, arg.until));
  if (arg.at_quote.value_or(false)) {
    std::vector<std::vector<double>> caps;
    caps.reserve(order.provinces.size());
    for (std::uint16_t p : order.provinces) {
      std::vector<double>& row = caps.emplace_back();
      for (ids::Good g : world.grains) {
        const double price = state.markets.set_price[state.markets.cell(ids::Mkt{p}, g)];
        row.push_back(price != 0 ? price : 1);
      }
    }
    order.caps = std::move(caps);
  } else {
    order.factor = arg.factor.value_or(1);
  }
  apply(world.grains, state.markets, derived.curves, order);
  state.grain_orders.orders.push_back(std::move(order));
  return {};
}

void apply(std::span<const ids::Good> grains, market::Markets& grid, market::Curves& curves,
           const GrainOrder& order) {
  if (order.embargo) {
    if (!order.to) {
      for (std::uint16_t m : order.provinces) market::embargo(grid, ids::Mkt{m}, {});
    } else if (!order.to->empty()) {
      std::vector<ids::Mkt> to;
      for (std::uint16_t t : *order.to) to.emplace_back(t);
      for (std::uint16_t m : order.provinces) market::embargo(grid, ids::Mkt{m}, to);
    }
    return;
  }
  for (std::size_t j = 0; j < order.provinces.size(); ++j) {
    const ids::Mkt m{order.provinces[j]};
    for (std::size_t k = 0; k < grains.size(); ++k) {
      double o = order.factor.value_or(1);
      if (order.caps && j < order.caps->size() && k < (*order.caps)[j].size()) {
        o = (*order.caps)[j][k];
      }
      const double t = grid.cap[grid.cell(m, grains[k])];
      market::set_cap(grid, curves, m, grains[k], t > 0 ? std::min(t, o) : o);
    }
  }
}

Status close_daily(const world::World& world, state::State& state, derived::Derived& derived) {
  const std::int32_t today = state.day;
  auto& orders = state.grain_orders.orders;
  if (std::none_of(orders.begin(), orders.end(),
                   [today](const GrainOrder& o) { return o.until <= today; })) {
    return {};
  }
  std::vector<GrainOrder> all = std::move(orders);
  std::vector<GrainOrder> kept;
  market::Markets& grid = state.markets;
  const std::size_t goods = grid.goods();
  for (const GrainOrder& o : all) {
    if (o.until > today) {
      kept.push_back(o);
      continue;
    }
    for (std::uint16_t m : o.provinces) {
      if (m >= grid.markets()) continue;
      if (o.embargo) {
        lift_grain_embargo(grid, m);
        continue;
      }
      for (std::size_t g = 0; g < goods; ++g) {
        const ids::Good good{static_cast<std::uint16_t>(g)};
        if (grid.cap[grid.cell(ids::Mkt{m}, good)] != 0) {
          market::set_cap(grid, derived.curves, ids::Mkt{m}, good, 0);
        }
      }
    }
  }
  for (const GrainOrder& o : kept) apply(world.grains, grid, derived.curves, o);
  orders = std::move(kept);
  return {};
}

double cap(const market::Markets& grid, ids::Mkt m, ids::Good g) {
  const double c = grid.cap[grid.cell(m, g)];
  return c > 0 ? c : std::numeric_limits<double>::infinity();
}

bool breaks_embargo(const world::World& world, const market::Markets& grid, ids::Mkt f,
                    ids::Mkt t, ids::Good g) {
  return is_grain(world, g) && embargo_holds(grid, f, t);
}

std::vector<ids::Good> grain_carried_out(const world::World& world, const market::Markets& grid,
                                         ids::Mkt f, ids::Mkt t, std::span<const ids::Qty> cargo) {
  std::vector<ids::Good> carried;
  if (!embargo_holds(grid, f, t)) return carried;
  for (ids::Good g : world.grains) {
    if (g.i() < cargo.size() && cargo[g.i()] >= 1) carried.push_back(g);
  }
  return carried;
}

// ---- the law on grain orders ----

const unlawful::Act* carried(const world::World& world, const state::State& state, ids::Mkt f,
                             ids::Mkt t, ids::Good g) {
  if (!breaks_embargo(world, state.markets, f, t, g)) return nullptr;
  return unlawful::act(world, "embargoGrain");
}

std::optional<CarriedOut> carried_out(const world::World& world, const state::State& state,
                                      ids::Mkt f, ids::Mkt t, std::span<const ids::Qty> cargo) {
  std::vector<ids::Good> goods = grain_carried_out(world, state.markets, f, t, cargo);
  if (goods.empty()) return std::nullopt;
  const unlawful::Act* act = unlawful::act(world, "embargoGrain");
  if (!act) return std::nullopt;
  return CarriedOut{act, std::move(goods)};
}

Result<std::optional<bool>> convoy_leaving(const world::World& world, state::State& state,
                                           derived::Derived& derived, ids::HouseIx house,
                                           std::size_t convoy, ids::Mkt to) {
  const std::optional<house::ConvoyLoad> c = house::convoy_load(state, house, convoy);
  if (!c) return std::optional<bool>{};
  const ids::Mkt from = c->market;
  std::optional<CarriedOut> out = carried_out(world, state, from, to, c->cargo);
  if (!out) return std::optional<bool>{};
  const double share = unlawful::market_share(world, state, *out->act, from);
  SIM_TRY(const bool caught, unlawful::convoy_act_on(world, state, derived, house, convoy, share,
                                                     from, *out->act, out->goods));
  return std::optional<bool>{caught};
}

std::optional<market::curve::Curve> uncapped(const state::State& state, derived::Derived& derived,
                                             ids::Mkt m, ids::Good g) {
  const market::Markets& grid = state.markets;
  const std::size_t cell = grid.cell(m, g);
  if (!(grid.cap[cell] > 0)) return std::nullopt;
  const market::curve::Curve c = derived.curves.fresh(grid, m, g);
  const double second = grid.second_cap[cell];
  return market::curve::Curve::make(c.exponent, c.price, c.shift, c.reference,
                                    second > 0 ? second : std::numeric_limits<double>::infinity(),
                                    c.usual_stock);
}

std::optional<market::curve::Curve> above_cap(const world::World& world, const state::State& state,
                                              derived::Derived& derived, ids::Mkt m, ids::Good g,
                                              double price) {
  if (!is_grain(world, g)) return std::nullopt;
  if (!(price > cap(state.markets, m, g) * world.goods[g.i()].base_price)) return std::nullopt;
  if (!capped_act(world)) return std::nullopt;
  return uncapped(state, derived, m, g);
}

std::optional<OverCap> over_cap(const world::World& world, const state::State& state,
                                derived::Derived& derived, ids::Mkt m, ids::Good g, double units) {
  const market::Markets& grid = state.markets;
  const double c = grid.cap[grid.cell(m, g)];
  if (!(c > 0) || !is_grain(world, g)) return std::nullopt;
  const std::optional<market::curve::Curve> free = uncapped(state, derived, m, g);
  if (!free) return std::nullopt;
  const market::curve::Curve capped = derived.curves.fresh(grid, m, g);
  const double s = static_cast<double>(grid.stock_of(m, g)) / static_cast<double>(ids::kUnit);
  // Selling raises the stock: the first units sold are those the cap holds down.
  double y = free->raw_stock_at(c) - s;
  if (!std::isnan(units) && y > units) y = units;
  if (std::isnan(y) || y <= 1e-9) return std::nullopt;
  const double base = world.goods[g.i()].base_price;
  const double v = (free->area(s + y) - free->area(s)) * base;
  const double w = (capped.area(s + y) - capped.area(s)) * base;
  return OverCap{y, v, v - w};
}

bool above_cap_pays(const world::World& world, const state::State& state, ids::Mkt m,
                    const trading_party::ActTerms& terms, double units, double gain) {
  const unlawful::Act* act = capped_act(world);
  if (!act) return false;
  const std::int32_t day = ending::dated_day(state);
  const double share = unlawful::market_share(world, state, *act, m);
  const double p = unlawful::believed_on(world, state, *act, m, terms, share);
  const double kept = gain * (1 - act->per_act(p) * act->seized);
  const double charges = act->sum(day, terms, units, p).charges();
  return kept > charges;
}

Result<bool> sold_above_cap(const world::World& world, state::State& state,
                            derived::Derived& derived, ids::HouseIx house, ids::Mkt m, double gain,
                            ids::Good g, std::optional<std::uint32_t> kin) {
  const unlawful::Act* act = capped_act(world);
  // A gain that is no number is no gain.
  if (!act || !(gain >= 1)) return false;
  if (!unlawful::house_act(world, state, house, m, *act)) return false;
  const std::int64_t forfeit = js::round_wen(act->seized * gain);
  const std::string name = g.i() < world.goods.size() ? world.goods[g.i()].row.name : std::string();
  const std::string message = fmt::format("{} sold above the cap, {} of the gain forfeit", name,
                                          forfeit);
  SIM_CHECK(unlawful::house_caught(world, state, derived, house, m, gain, *act, {}, forfeit, kin,
                                   message));
  return true;
}

Result<MerchantSale> merchant_above_cap(const world::World& world, state::State& state,
                                        derived::Derived& derived, ids::Holder seller,
                                        const std::optional<trading_party::TradingParty>& party,
                                        double units, double value, double gain, ids::Mkt origin,
                                        ids::Mkt m, ids::Good g) {
  const ids::Holder market_holder{m.v};
  const std::int64_t market_coin = std::max<std::int64_t>(state.holders.coin[market_holder.v], 0);
  if (value > static_cast<double>(market_coin)) return MerchantSale{};
  const ids::Qty q = ids::qty(units);
  SIM_TRY(const people::conduct::Delivery delivery,
          people::conduct::deliver(world, state, party, m, value, g, 0, q));
  const ids::Qty d = delivery.reached;
  const ids::Qty e = delivery.paid;
  if (d <= 0) return MerchantSale{delivery.handed, 0};

  std::int64_t price = js::round_wen(value);
  if (e != q && q > 0) {
    price = js::round_wen(static_cast<double>(price) * static_cast<double>(e) /
                          static_cast<double>(q));
  }
  SIM_TRY(const std::int64_t paid,
          market::pay_market(world, state, derived, m, market_holder, static_cast<double>(price),
                             seller, ledger::Kind::Sale, std::nullopt));

  market::Markets& grid = state.markets;
  grid.stock[grid.cell(m, g)] += d;
  if (derived.accounts && derived.accounts->book) {
    derived.accounts->book->trade(m.v, run::accounts::Side{0, seller.v}, g.v, d, paid,
                                  ledger::Kind::Sale);
  }
  const double du = static_cast<double>(d) / static_cast<double>(ids::kUnit);
  market::note_inflow(grid, grid.goods(), m, g, derived.curves.cfg.inflow_days, du,
                      static_cast<double>(paid) / (world.goods[g.i()].base_price * du));
  pops::imports::note(state, origin, m, g, paid, d);

  const double due = shangshui::sale_due(world, state, m, g, static_cast<double>(paid));
  SIM_TRY(const std::int64_t tax, shangshui::pay(world, state, derived, seller, m, due, true));

  std::int64_t fine = 0;
  if (const unlawful::Act* act = capped_act(world)) {
    const double u = state.streams.draw(state.seed, "merchants");
    const double p = act->per_act(act->caught);
    if (party) belief::act_done(world, state, *party, m, act->name, 1, p > u);
    if (p > u) {
      const ids::Area area =
          m.i() < world.area_of_market.size() ? world.area_of_market[m.i()] : ids::Area{0};
      const double share = q > 0 ? static_cast<double>(e) / static_cast<double>(q) : 0.0;
      SIM_TRY(fine, money_areas::exchange::fund_payment(state, derived.accounts, seller, area,
                                                        gain * share * act->seized));
      if (fine > 0) {
        SIM_CHECK(ledger::keyed(derived, "penalty:capped_grain", [&] {
                  return offices::pay_receipt(world, state, derived, seller, m,
                                              static_cast<double>(fine), ledger::Kind::Penalty);
                }));
      }
    }
  }
  if (party) {
    if (double* cell_costs = people::commendation::costs(state, *party, m,
                                                         static_cast<double>(fine))) {
      *cell_costs += static_cast<double>(fine);
    }
  }
  return MerchantSale{delivery.handed, paid - tax - fine};
}

}  // namespace sim::grain_orders
