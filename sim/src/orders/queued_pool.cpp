// The pools of the automation's prepared trades at one market cell: the buyers share one
// day price, the sellers one landing.
#include <cmath>
#include <limits>
#include <utility>

#include "derived.hpp"
#include "grain_orders.hpp"
#include "house/trade.hpp"
#include "house_rec.hpp"
#include "js.hpp"
#include "money_areas/exchange.hpp"
#include "orders/queued_work.hpp"
#include "shops.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::orders::queued {

namespace {

__extension__ typedef __int128 PoolSum;

constexpr double kPerUnit = 1'000'000.0;

double units_of(ids::Qty q) { return static_cast<double>(q) / kPerUnit; }

// Offers are a few convoys' cargo; a sum beyond 64 bits is held at the bound.
ids::Qty clamp_sum(PoolSum s) {
  constexpr PoolSum hi = std::numeric_limits<ids::Qty>::max();
  constexpr PoolSum lo = std::numeric_limits<ids::Qty>::min();
  return static_cast<ids::Qty>(s > hi ? hi : s < lo ? lo : s);
}

// The largest x in [0, hi] that passes, by halving; `passes` is taken to hold from 0 up to
// some bound.
template <class Passes>
ids::Qty largest(ids::Qty hi, Passes passes) {
  ids::Qty lo = 0;
  while (lo < hi) {
    const ids::Qty probe = lo + (hi - lo) / 2 + 1;
    if (passes(probe))
      lo = probe;
    else
      hi = probe - 1;
  }
  return lo;
}

class SalePool {
 public:
  SalePool(double base_price, double stock_units, std::span<const house::trade::SellLine> lines,
           const trade_credit::Landing& landing)
      : base_(base_price), s_(stock_units), lines_(lines), landing_(landing) {
    PoolSum all = 0;
    for (const auto& l : lines_) all += l.units;
    total_ = clamp_sum(all);
  }

  std::vector<Fill> fills() const {
    const ids::Qty q =
        offered(total_) >= total_ ? total_ : largest(total_, [&](ids::Qty x) { return offered(x) >= x; });
    const auto pays = [&](ids::Qty x) {
      const std::int64_t total = paid(filled(x, q)).second;
      return total <= landing_.cash && (landing_.cash > 0 || x == 0);
    };
    const ids::Qty x = pays(q) ? q : largest(q, pays);
    std::vector<Fill> out = filled(x, q);
    auto [payments, total] = paid(out);
    // Whole wen: each seller its floor, and the wen the rounded total has over them one
    // each to the sellers that lost a fraction, in pool order.
    std::int64_t left = total;
    for (double p : payments) left -= static_cast<std::int64_t>(std::floor(p));
    for (std::size_t i = 0; i < out.size(); ++i) {
      const double whole = std::floor(payments[i]);
      std::int64_t pay = static_cast<std::int64_t>(whole);
      if (left > 0 && payments[i] != whole) {
        ++pay;
        --left;
      }
      out[i].payment = pay;
    }
    return out;
  }

 private:
  double landing_factor(ids::Qty x) const { return 1.0 / (landing_.g + landing_.k * units_of(x)); }

  double pool_price(const house::trade::SellLine& l, ids::Qty x) const {
    const double at_stock = l.curve.factor(s_) * base_;
    if (x == 0) return at_stock;
    const double t = units_of(x);
    double p = (l.curve.area(s_ + t) - l.curve.area(s_)) * base_ / t;
    if (p > at_stock) p = at_stock;
    const double after = l.curve.factor(s_ + t) * base_;
    if (p < after) p = after;
    return p;
  }

  bool willing(const house::trade::SellLine& l, ids::Qty x) const {
    const double net = pool_price(l, x) * landing_factor(x);
    return net > 0 && net >= l.floor;
  }

  ids::Qty offered(ids::Qty x) const {
    PoolSum sum = 0;
    for (const auto& l : lines_)
      if (willing(l, x)) sum += l.units;
    return clamp_sum(sum);
  }

  // Every seller marked gets its whole offer, and what of x is left is shared in
  // proportion among those in `rest`.
  static std::vector<ids::Qty> whole_then_rest(ids::Qty x, std::span<const ids::Qty> whole,
                                               std::vector<ids::Qty> rest) {
    PoolSum given = 0;
    for (ids::Qty w : whole) given += w;
    std::vector<ids::Qty> out = market::day_price::share_makers(clamp_sum(x - given), rest);
    for (std::size_t i = 0; i < out.size(); ++i) out[i] += whole[i];
    return out;
  }

  std::vector<ids::Qty> shares(ids::Qty x, ids::Qty q) const {
    const std::size_t n = lines_.size();
    if (x == q) {
      // Sellers still willing one millionth further are firm; when they cannot carry q
      // alone, the sellers at their limit share what is left.
      std::vector<ids::Qty> firm(n, 0), rest(n, 0);
      PoolSum firm_sum = 0;
      for (std::size_t i = 0; i < n; ++i) {
        if (!willing(lines_[i], q)) continue;
        if (q >= total_ || willing(lines_[i], q + 1)) {
          firm[i] = lines_[i].units;
          firm_sum += firm[i];
        } else {
          rest[i] = lines_[i].units;
        }
      }
      if (firm_sum < x) return whole_then_rest(x, firm, std::move(rest));
    }
    std::vector<ids::Qty> known(n, 0), others(n, 0);
    PoolSum known_sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
      if (!willing(lines_[i], x)) continue;
      if (lines_[i].known) {
        known[i] = lines_[i].units;
        known_sum += known[i];
      } else {
        others[i] = lines_[i].units;
      }
    }
    if (known_sum >= x) return market::day_price::share_makers(x, known);
    return whole_then_rest(x, known, std::move(others));
  }

  std::vector<Fill> filled(ids::Qty x, ids::Qty q) const {
    const std::vector<ids::Qty> share = shares(x, q);
    PoolSum sum = 0;
    for (ids::Qty u : share) sum += u;
    const ids::Qty all = clamp_sum(sum);
    const double f = landing_factor(all);
    std::vector<Fill> out(lines_.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
      const double price = pool_price(lines_[i], all);
      out[i] = Fill{std::nullopt, share[i], units_of(share[i]) * price, f, price};
    }
    return out;
  }

  // Each seller's payment, and their total in whole wen.
  std::pair<std::vector<double>, std::int64_t> paid(std::span<const Fill> fills) const {
    std::vector<double> pay(fills.size());
    double total = 0;
    for (std::size_t i = 0; i < fills.size(); ++i) {
      pay[i] = fills[i].value * lines_[i].factor * fills[i].factor;
      total += pay[i];
    }
    return {std::move(pay), js::round_wen(total)};
  }

  double base_;
  double s_;
  std::span<const house::trade::SellLine> lines_;
  trade_credit::Landing landing_;
  ids::Qty total_ = 0;
};

ids::Area area_of(const world::World& world, ids::Mkt m) {
  return m.i() < world.area_of_market.size() ? world.area_of_market[m.i()] : ids::Area{0};
}

// The bill's payments, for planning against the exchange pools.
std::vector<money_areas::exchange::Payment> purchase_payments(const world::World& world,
                                                              const state::State& state,
                                                              const house::trade::PurchaseBill& bill,
                                                              double cost) {
  std::vector<money_areas::exchange::Payment> out;
  for (const auto& [area, amount] : house::trade::payments(bill, world, state, cost))
    out.push_back({area, amount});
  return out;
}

Status finish_pool(const world::World& world, state::State& state, derived::Derived& derived,
                   Day& day, std::vector<Pending>& pool, std::span<const Fill> fills,
                   house::trade::Carried* carried) {
  for (std::size_t i = 0; i < pool.size(); ++i) {
    day.gone[pool[i].at] = 1;
    SIM_TRY(Outcome outcome, pool[i].trade.finish(world, state, derived, fills[i], carried));
    SIM_CHECK(complete(world, state, derived, day.command(pool[i].at), std::move(outcome)));
  }
  return {};
}

}  // namespace

std::vector<Fill> sale_fills(double base_price, double stock_units,
                             std::span<const house::trade::SellLine> lines,
                             const trade_credit::Landing& landing) {
  return SalePool(base_price, stock_units, lines, landing).fills();
}

Status settle_purchases(const world::World& world, state::State& state, derived::Derived& derived,
                        Day& day, const Key& key, std::vector<Pending>& pool) {
  std::vector<market::day_price::BuyLine> lines;
  std::vector<const house::trade::PurchaseBill*> bills;
  for (const Pending& p : pool) {
    const auto* buy = std::get_if<Prepared::Buy>(&p.trade.side);
    if (!buy) fatal("internal error: entered unreachable code: a purchase batch only holds purchases");
    lines.push_back(buy->line);
    bills.push_back(&buy->bill);
  }
  const ids::Qty stock = state.markets.stock_of(key.market, key.good);
  const std::optional<market::curve::Curve> uncapped =
      grain_orders::uncapped(state, derived, key.market, key.good);
  const market::curve::Curve curve =
      uncapped ? *uncapped : derived.curves.fresh(state.markets, key.market, key.good);
  const double base = world.goods[key.good.i()].base_price;

  const market::day_price::Settlement settled =
      market::day_price::settle(stock, curve, lines, base);
  std::vector<std::uint8_t> active(pool.size(), 1);
  const bool base_area = area_of(world, key.market) == ids::Area{0};
  std::pair<std::vector<std::int64_t>, double> costs;
  for (;;) {
    costs = market::day_price::reprice(stock, curve, settled.fills, active, base);
    if (base_area) break;
    // Each buyer's bill is planned against what the buyers before it took from the pools;
    // the first that cannot pay drops out and the rest are priced again without it.
    auto pools = money_areas::exchange::PaymentPools::of(state);
    bool dropped = false;
    for (std::size_t i = 0; i < pool.size() && !dropped; ++i) {
      const std::int64_t cost = costs.first[i];
      if (active[i] == 0 || cost <= 0) continue;
      const auto payments =
          purchase_payments(world, state, *bills[i], static_cast<double>(cost));
      if (!pools.try_bill(state, state.houses[bills[i]->house].holder, payments)) {
        active[i] = 0;
        dropped = true;
      }
    }
    if (!dropped) break;
  }

  std::vector<Fill> fills(pool.size());
  for (std::size_t i = 0; i < pool.size(); ++i)
    fills[i] = Fill{std::nullopt, active[i] != 0 ? settled.fills[i] : 0,
                    static_cast<double>(costs.first[i]), 1, costs.second};
  house::trade::Carried carried;
  SIM_CHECK(finish_pool(world, state, derived, day, pool, fills, &carried));
  if (carried.units < 1) return {};
  return shops::sell_from_stock(state, derived, key.market, key.good, carried.units, carried.cost,
                                stock);
}

Status settle_sales(const world::World& world, state::State& state, derived::Derived& derived,
                    Day& day, const Key& key, std::vector<Pending>& pool,
                    const trade_credit::Landing& landing) {
  std::vector<house::trade::SellLine> lines;
  for (const Pending& p : pool) {
    const auto* sell = std::get_if<Prepared::Sell>(&p.trade.side);
    if (!sell) fatal("internal error: entered unreachable code: a sale batch only holds sales");
    lines.push_back(sell->line);
  }
  const double stock = units_of(state.markets.stock_of(key.market, key.good));
  const std::vector<Fill> fills =
      sale_fills(world.goods[key.good.i()].base_price, stock, lines, landing);
  return finish_pool(world, state, derived, day, pool, fills, nullptr);
}

}  // namespace sim::orders::queued
