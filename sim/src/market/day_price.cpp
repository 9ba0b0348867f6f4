#include "market/day_price.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/num.hpp"
#include "core/result.hpp"
#include "js.hpp"

namespace sim::market::day_price {

namespace {

__extension__ typedef __int128 Sum;

constexpr double kMillion = 1'000'000.0;

Sum fill_sum(std::span<const BuyLine> lines, double p) {
  Sum s = 0;
  for (const BuyLine& l : lines) s += fill(l, p);
  return s;
}

// The day price is found by halving the quantity; quantities in a pool never come near the
// 64-bit range, so a larger sum is held at its bound.
ids::Qty narrow(Sum s) {
  constexpr Sum hi = std::numeric_limits<ids::Qty>::max();
  constexpr Sum lo = std::numeric_limits<ids::Qty>::min();
  return static_cast<ids::Qty>(s > hi ? hi : s < lo ? lo : s);
}

}  // namespace

double pool_price(ids::Qty stock, const curve::Curve& c, double factor, ids::Qty q) {
  const double s = static_cast<double>(stock) / kMillion;
  const double p0 = c.factor(s) * factor;
  if (q == 0) return p0;
  const double t = static_cast<double>(q) / kMillion;
  const double mean = (c.area(s) - c.area(std::fmax(s - t, 0.0))) * factor / t;
  const double p1 = c.factor(static_cast<double>(stock - q) / kMillion) * factor;
  // fmax and fmin pass over a NaN argument: a NaN mean gives p0, a NaN inner value p1.
  return std::fmin(p1, std::fmax(p0, mean));
}

ids::Qty fill(const BuyLine& line, double p) {
  if (p > line.limit) return 0;
  if (line.cash <= 0) return 0;
  const double u = p * line.cost_factor + line.cost_extra;
  if (u <= 0) return line.quantity;
  return std::min(line.quantity, sat_i64(std::floor(line.cash / u * kMillion)));
}

std::vector<ids::Qty> share_makers(ids::Qty amount, std::span<const ids::Qty> weights) {
  Sum total = 0;
  for (ids::Qty w : weights) total += w;
  std::vector<ids::Qty> out(weights.begin(), weights.end());
  if (Sum{amount} >= total) return out;
  if (total == 0) fatal("pooled day price: a negative amount shared over no weight");
  for (ids::Qty& w : out) w = narrow(Sum{amount} * w / total);
  return out;
}

Settlement settle(ids::Qty stock, const curve::Curve& c, std::span<const BuyLine> lines,
                  double factor) {
  const std::size_t n = lines.size();
  Sum wanted = 0;
  for (const BuyLine& l : lines) wanted += l.quantity;
  const ids::Qty q_all = narrow(Sum{stock} < wanted ? Sum{stock} : wanted);
  const auto price = [&](ids::Qty q) { return pool_price(stock, c, factor, q); };
  const double p = price(q_all);
  if (q_all <= 0) return {std::vector<ids::Qty>(n, 0), p};

  std::vector<ids::Qty> fills(n);
  for (std::size_t i = 0; i < n; ++i) fills[i] = fill(lines[i], p);
  if (fill_sum(lines, p) >= q_all) {
    std::vector<ids::Qty> g(n, 0), others(n, 0);
    Sum got = 0;
    for (std::size_t i = 0; i < n; ++i) {
      if (lines[i].priority != 0) {
        g[i] = fills[i];
        got += fills[i];
      } else {
        others[i] = fills[i];
      }
    }
    if (got < q_all) {
      const std::vector<ids::Qty> rest = share_makers(narrow(q_all - got), others);
      for (std::size_t i = 0; i < n; ++i) g[i] += rest[i];
    } else {
      g = share_makers(q_all, g);
    }
    return {std::move(g), p};
  }

  // The pool cannot take everything at its own price: the largest quantity the lines pay
  // for at the day price of that quantity.
  ids::Qty lo = 0, hi = q_all;
  while (hi - lo >= 2) {
    const ids::Qty mid = lo + (hi - lo) / 2;
    if (fill_sum(lines, price(mid)) >= mid)
      lo = mid;
    else
      hi = mid;
  }
  const double p_lo = price(lo), p_hi = price(hi);

  // A buyer whose limit falls between the two prices sets the day price at its limit.
  for (const BuyLine& marginal : lines) {
    const double w = marginal.limit;
    if (!(p_lo <= w && w < p_hi)) continue;
    Sum above = 0, all = 0;
    for (const BuyLine& l : lines) {
      const ids::Qty f = fill(l, w);
      if (l.limit > w) above += f;
      all += f;
    }
    if (!(above < lo && all > lo)) continue;
    std::vector<ids::Qty> at_limit(n, 0);
    for (std::size_t i = 0; i < n; ++i)
      if (lines[i].limit == w) at_limit[i] = fill(lines[i], w);
    std::vector<ids::Qty> g = share_makers(narrow(lo - above), at_limit);
    for (std::size_t i = 0; i < n; ++i)
      if (lines[i].limit > w) g[i] = fill(lines[i], w);
    return {std::move(g), w};
  }

  for (std::size_t i = 0; i < n; ++i) fills[i] = fill(lines[i], p_lo);
  return {share_makers(lo, fills), p_lo};
}

std::pair<std::vector<std::int64_t>, double> reprice(ids::Qty stock, const curve::Curve& c,
                                                     std::span<const ids::Qty> quantities,
                                                     std::span<const std::uint8_t> active,
                                                     double factor) {
  if (quantities.size() != active.size())
    fatal("pooled day price: quantities and active flags of different lengths");
  const std::size_t n = quantities.size();
  Sum total = 0;
  for (std::size_t i = 0; i < n; ++i)
    if (active[i] != 0) total += quantities[i];
  std::vector<std::int64_t> pay(n, 0);
  if (total == 0) return {std::move(pay), pool_price(stock, c, factor, 0)};

  const ids::Qty all = narrow(total);
  const double s = static_cast<double>(stock) / kMillion;
  const double t = static_cast<double>(all) / kMillion;
  const double raw = (c.area(s) - c.area(std::fmax(s - t, 0.0))) * factor;
  const std::int64_t cost = js::round_wen(raw);
  const double price = pool_price(stock, c, factor, all);

  Sum paid = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (active[i] == 0) continue;
    pay[i] = static_cast<std::int64_t>(Sum{quantities[i]} * cost / total);
    paid += pay[i];
  }
  // The wen lost to truncation go one each to the first lines that lost a fraction.
  Sum left = Sum{cost} - paid;
  for (std::size_t i = 0; i < n && left != 0; ++i) {
    if (active[i] == 0 || Sum{quantities[i]} * cost % total == 0) continue;
    ++pay[i];
    --left;
  }
  return {std::move(pay), price};
}

}  // namespace sim::market::day_price
