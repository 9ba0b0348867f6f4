#include "grain_orders.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "derived.hpp"
#include "history.hpp"
#include "market.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::grain_orders {

namespace {

// Until the era's last day is kept by the world, "end" means never.
constexpr std::int32_t kEndOfEra = std::numeric_limits<std::int32_t>::max();

Result<std::int32_t> until_day(const world::World& world, const std::optional<std::string>& text) {
  if (!text || *text == "end") return kEndOfEra;
  const auto& core = world.settings.settings;
  return history::calendar_day(*text, static_cast<double>(world.start_year), core.days_per_year,
                               core.days_per_month);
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

}  // namespace sim::grain_orders
