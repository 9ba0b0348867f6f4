#include "counties.hpp"

#include <algorithm>
#include <cmath>

#include "border/standing_lines.hpp"
#include "coin.hpp"
#include "counties/opening.hpp"
#include "derived.hpp"
#include "ledger.hpp"
#include "market.hpp"
#include "market/curve.hpp"
#include "pops/expected.hpp"
#include "shops/held.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::counties {

namespace {

double units(ids::Qty q) { return static_cast<double>(q) / 1e6; }

ids::Mkt mkt(std::size_t m) { return ids::Mkt{static_cast<ids::Mkt::rep>(m)}; }

// The province's people of class column c.
double people_of(const world::World& world, std::size_t province, std::size_t c) {
  const std::size_t at = province * world.class_count + c;
  if (at >= world.class_people.size()) fatal("counties: a province beyond the class table");
  return world.class_people[at];
}

double households_of(const world::World& world, std::size_t market) {
  if (market >= world.households.size()) fatal("counties: a market beyond the household table");
  return world.households[market];
}

// A fixed curve keeping price p0 at the cell's stock, unless its own curve already gives it.
void keep_price(state::State& state, market::Curves& scratch, ids::Mkt m, ids::Good g, double p0) {
  market::Markets& grid = state.markets;
  scratch.mark(m, g);
  const market::curve::Curve& worked = scratch.fresh(grid, m, g);
  const double s = units(grid.stock_of(m, g));
  if (std::fabs(worked.factor(s) - p0) > p0 * 1e-8)
    market::set_curve(grid, scratch, m, g, p0, s, worked.shift, 0);
}

// Splits the coin a province's market row holds over its seat and counties. The seat keeps
// what the counties do not take, so that no wen is lost when the shares come to nothing.
void split_coin(std::int64_t& seat, std::span<std::int64_t* const> counties,
                const std::vector<double>& shares, bool add) {
  if (seat <= 0) return;
  const std::vector<std::int64_t> amounts = ledger::distribute(seat, shares);
  std::int64_t given = 0;
  for (std::size_t k = 1; k < amounts.size(); ++k) {
    *counties[k - 1] = add ? *counties[k - 1] + amounts[k] : amounts[k];
    given += amounts[k];
  }
  seat -= given;
}

}  // namespace

double households(const world::World& world, ids::Mkt market) {
  const CountyWorld& cw = world.counties;
  const ids::Mkt p = cw.prefecture(market);
  if (p == market) return households_of(world, market.i());
  if (world.class_count == 0) return 0;
  const std::size_t k = cw.part_of(market);
  double a = 0, b = 0;
  for (std::size_t c = 0; c < world.class_count; ++c) {
    const double n = people_of(world, p.i(), c);
    a += cw.share(p.i(), k, c) * n;
    b += n;
  }
  return b > 0 ? a * households_of(world, p.i()) / b : 0.0;
}

double coin_share(const world::World& world, std::size_t province, std::size_t part) {
  const CountyWorld& cw = world.counties;
  const std::size_t goods = world.goods.size();
  if ((province + 1) * goods > world.output.size())
    fatal("counties: a province beyond the output table");
  double total = 0, held = 0;
  for (std::size_t g = 0; g < goods; ++g) {
    const world::GoodInfo& good = world.goods[g];
    const double w = std::max(world.output[province * goods + g], 0.0) * good.base_price;
    total += w;
    held += w * cw.share(province, part, good.producer.i());
  }
  if (total > 0) return held / total;
  return cw.share(province, part, world.roles.town);
}

std::vector<double> expected(const world::World& world, std::size_t province, std::size_t part) {
  const CountyWorld& cw = world.counties;
  return pops::expected_by(world, mkt(province), true,
                           [&cw, province, part](std::size_t c) { return cw.share(province, part, c); });
}

double working_now(const world::World& world, const state::State& state, ids::Mkt province,
                   std::size_t part, std::span<const double> figures) {
  const std::size_t p = province.i();
  const std::vector<double>& days = state.coin.market_days;
  const double factor = p < days.size() ? days[p] : world.settings.settings.market_cash_days;
  const double dealers = factor * coin::turnover(world, p);
  const double s = coin_share(world, p, part);
  const std::vector<double> e = expected(world, p, part);
  double x = 0, f = 0;
  for (std::size_t g = 0; g < world.goods.size(); ++g) {
    const double price = world.goods[g].base_price;
    if (g < e.size()) x += std::max(e[g], 0.0) * price;
    if (g < figures.size()) f += std::max(figures[g], 0.0) * price;
  }
  if (!(x > 0)) return dealers * s;
  return dealers * s * f / x;
}

void opening::province(const world::World& world, state::State& state, market::Curves& scratch,
                       std::size_t p, std::span<const std::vector<double>> expected,
                       std::span<const double> draw) {
  const CountyWorld& cw = world.counties;
  if (!cw.has_counties(p)) return;
  market::Markets& grid = state.markets;
  const std::size_t n = cw.starts[p + 1] - cw.starts[p];
  const std::size_t first = cw.first_county + cw.starts[p];
  const std::size_t goods = world.goods.size();
  if (expected.size() != n + 1) fatal("counties: expected demand for another number of parts");
  const ids::Mkt seat = mkt(p);

  std::vector<double> shares(n + 1);
  for (std::size_t k = 0; k <= n; ++k) shares[k] = coin_share(world, p, k);

  std::vector<double> w(n + 1), u(n + 1);
  for (std::size_t gi = 0; gi < goods; ++gi) {
    const ids::Good g{static_cast<ids::Good::rep>(gi)};
    const std::size_t at = grid.cell(seat, g);
    const double p0 = scratch.fresh(grid, seat, g).factor(units(grid.stock[at]));

    double z = 0;
    for (std::size_t k = 0; k <= n; ++k)
      z += std::max(gi < expected[k].size() ? expected[k][gi] : 0.0, 0.0);
    const std::size_t maker = world.goods[gi].producer.i();
    for (std::size_t k = 0; k <= n; ++k)
      w[k] = z > 0 ? std::max(gi < expected[k].size() ? expected[k][gi] : 0.0, 0.0) / z
                   : cw.share(p, k, maker);
    u = w;
    const double d = gi < draw.size() ? draw[gi] : 0.0;
    if (d > 0) {
      // The border's draw is made at the seat: the seat keeps the demand it brings.
      for (double& x : u) x *= z / (d + z);
      u[0] += d / (d + z);
    }

    const ids::Qty shared = grid.stock[at] - shops::held_at(state, seat, g);
    const std::vector<std::int64_t> a = ledger::distribute(shared, u);
    ids::Qty given = 0;
    for (std::size_t k = 1; k <= n; ++k) {
      const ids::Mkt county = mkt(first + k - 1);
      const std::size_t c = grid.cell(county, g);
      grid.stock[c] = a[k];
      grid.demand[c] = grid.demand[at] * w[k];
      grid.usual[c] = grid.usual[at] * u[k];
      grid.grain_need[c] = grid.grain_need[at] * w[k];
      grid.inflow[c] = grid.inflow[at] * w[k];
      grid.set_price[c] = grid.set_price[at];
      grid.set_shift[c] = grid.set_shift[at] * w[k];
      grid.set_reference[c] = grid.set_reference[at] * w[k];
      grid.second_cap[c] = grid.second_cap[at];
      keep_price(state, scratch, county, g, p0);
      given += a[k];
    }

    grid.stock[at] -= given;
    grid.demand[at] *= w[0];
    grid.usual[at] *= u[0];
    grid.grain_need[at] *= w[0];
    grid.inflow[at] *= w[0];
    grid.set_shift[at] *= w[0];
    grid.set_reference[at] *= w[0];
    keep_price(state, scratch, seat, g, p0);
  }

  std::vector<std::int64_t*> coin_rows, cash_rows;
  std::vector<std::int64_t>& coin = state.holders.coin;
  if (first + n > coin.size()) fatal("counties: a county market without its holder row");
  for (std::size_t k = 1; k <= n; ++k) {
    coin_rows.push_back(&coin[first + k - 1]);
    cash_rows.push_back(&grid.usual_cash[first + k - 1]);
  }
  // Coin moves between holders and must add up: a county keeps any coin it already held.
  // Usual cash is a figure, not coin, and is simply set.
  split_coin(coin[p], coin_rows, shares, true);
  split_coin(grid.usual_cash[p], cash_rows, shares, false);
}

void open(const world::World& world, state::State& state) {
  const CountyWorld& cw = world.counties;
  market::Markets& grid = state.markets;
  if (cw.counties.empty() || grid.markets() != cw.first_county) return;
  grid.extend(cw.counties.size());
  market::Curves scratch =
      market::Curves::make(market::curve::CurveCfg::from_world(world), grid);

  const std::size_t provinces = world.province_count, goods = world.goods.size();
  std::vector<double> draw(provinces * goods, 0.0);
  if (world.border) {
    const double year = world.settings.settings.days_per_year;
    for (const border::StandingLine& line : border::standing_lines(*world.border)) {
      if (line.route.empty()) continue;
      const std::size_t q = line.route.front().i();
      if (q >= provinces || line.good.i() >= goods) continue;
      draw[q * goods + line.good.i()] += line.yearly / year;
    }
  }

  for (std::size_t p = 0; p < provinces; ++p) {
    if (!cw.has_counties(p)) continue;
    const std::size_t n = cw.starts[p + 1] - cw.starts[p];
    std::vector<std::vector<double>> e(n + 1);
    for (std::size_t k = 0; k <= n; ++k) e[k] = expected(world, p, k);
    opening::province(world, state, scratch, p, e,
                      std::span<const double>(draw).subspan(p * goods, goods));
  }
}

void start_first_day(const world::World& world, state::State& state, derived::Derived& derived) {
  const CountyWorld& cw = world.counties;
  market::Markets& grid = state.markets;
  if (state.day != 0 || cw.counties.empty() ||
      grid.markets() != cw.first_county + cw.counties.size())
    return;
  const std::size_t goods = grid.goods();
  auto clear = [&](std::size_t m) {
    for (std::size_t g = 0; g < goods; ++g) {
      const ids::Good good{static_cast<ids::Good::rep>(g)};
      if (grid.set_reference[grid.cell(mkt(m), good)] > 0)
        market::clear_curve(grid, derived.curves, mkt(m), good);
    }
  };
  for (std::size_t p = 0; p + 1 < cw.starts.size(); ++p)
    if (cw.has_counties(p)) clear(p);
  for (std::size_t i = 0; i < cw.counties.size(); ++i) clear(cw.first_county + i);
}

}  // namespace sim::counties
