#include <algorithm>
#include <bit>
#include <type_traits>
#include <vector>

#include "core/result.hpp"
#include "market/curve.hpp"
#include "market/curves_rec.hpp"
#include "market_rec.hpp"

namespace sim::market {

namespace {

bool same_bits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

}  // namespace

Rows Rows::make(std::size_t n) {
  Rows r;
  r.curves.assign(n, curve::Curve{});
  r.rebuilds.assign(n, 0);
  return r;
}

Curves Curves::make(curve::CurveCfg cfg, const Markets& grid) {
  Curves c;
  c.cfg = std::move(cfg);
  const std::size_t rows = grid.markets(), g = c.goods();
  if (rows != 0 && grid.goods() != g)
    fatal("curve cache: the market grid and the curve settings have other counts of goods");
  c.rows = Rows::make(rows * g);
  c.dirty.assign(rows * g, 1);
  c.quotes = std::vector<QuoteCache>(rows);
  c.refresh(grid);
  return c;
}

std::size_t Curves::cell(ids::Mkt row, ids::Good good) const {
  const std::size_t g = goods();
  if (good.i() >= g || row.i() >= quotes.size()) fatal("curve cache: a cell out of range");
  return row.i() * g + good.i();
}

std::size_t Curves::row_start(ids::Mkt row) const {
  if (row.i() >= quotes.size()) fatal("curve cache: a market out of range");
  return row.i() * goods();
}

void Curves::refresh(const Markets& grid) {
  const std::size_t g = goods();
  for (std::size_t c = 0; c < dirty.size(); ++c) {
    if (dirty[c] == 0) continue;
    ids::Mkt row{static_cast<std::uint16_t>(c / g)};
    ids::Good good{static_cast<std::uint16_t>(c % g)};
    rows.curves[c] = curve::work(cfg, row.i(), good.i(), inputs(grid, row, good));
    ++rows.rebuilds[c];
    dirty[c] = 0;
  }
}

curve::Inputs Curves::inputs(const Markets& grid, ids::Mkt row, ids::Good good) const {
  const std::size_t c = grid.cell(row, good);
  const double from = cfg.realm_row(row.i()) ? grid.usual[c] : grid.demand[c];
  return {from,         grid.demand[c],    grid.inflow[c],    grid.cap[c],
          grid.second_cap[c], grid.set_price[c], grid.set_shift[c], grid.set_reference[c]};
}

const curve::Curve& Curves::fresh(const Markets& grid, ids::Mkt row, ids::Good good) {
  const std::size_t c = cell(row, good);
  if (dirty[c] != 0) {
    rows.curves[c] = curve::work(cfg, row.i(), good.i(), inputs(grid, row, good));
    ++rows.rebuilds[c];
    dirty[c] = 0;
  }
  return rows.curves[c];
}

curve::Curve Curves::curve(const Markets& grid, ids::Mkt row, ids::Good good) const {
  const std::size_t c = cell(row, good);
  if (dirty[c] == 0) return rows.curves[c];
  return curve::work(cfg, row.i(), good.i(), inputs(grid, row, good));
}

void Curves::mark(ids::Mkt row, ids::Good good) {
  const std::size_t c = cell(row, good);
  dirty[c] = 1;
  std::vector<QuoteEntry>& entries = quotes[row.i()].entries;
  if (good.i() < entries.size()) entries[good.i()].state = QuoteEntry::kEmpty;
}

Curves Curves::one(ids::Mkt m) const {
  const std::size_t g = goods(), from = row_start(m);
  Curves copy;
  copy.cfg = cfg;
  copy.cfg.responses.clear();
  for (const curve::Response& r : cfg.responses) {
    if (r.market != m.i()) continue;
    curve::Response mine = r;
    mine.market = 0;
    copy.cfg.responses.push_back(mine);
  }
  auto slice = [&](const auto& v) {
    using V = std::remove_cvref_t<decltype(v)>;
    return V(v.begin() + static_cast<std::ptrdiff_t>(from),
             v.begin() + static_cast<std::ptrdiff_t>(from + g));
  };
  copy.rows.curves = slice(rows.curves);
  copy.rows.rebuilds = slice(rows.rebuilds);
  copy.dirty = slice(dirty);
  copy.quotes = std::vector<QuoteCache>(1);
  return copy;
}

void Curves::put_one(ids::Mkt m, const Curves& copy) {
  const std::size_t g = goods(), to = row_start(m);
  if (copy.rows.curves.size() != g || copy.rows.rebuilds.size() != g || copy.dirty.size() != g)
    fatal("curve cache: a one-market copy of another width");
  auto at = [&](auto& v) { return v.begin() + static_cast<std::ptrdiff_t>(to); };
  std::copy(copy.rows.curves.begin(), copy.rows.curves.end(), at(rows.curves));
  std::copy(copy.rows.rebuilds.begin(), copy.rows.rebuilds.end(), at(rows.rebuilds));
  std::copy(copy.dirty.begin(), copy.dirty.end(), at(dirty));
  quotes[m.i()].entries.clear();
}

bool Curves::reusable(const QuoteEntry& e, const Markets& grid, ids::Mkt row, ids::Good good,
                      double weight) const {
  const std::size_t c = cell(row, good), at = grid.cell(row, good);
  if (e.state == QuoteEntry::kEmpty || e.stock != grid.stock[at] ||
      !same_bits(e.demand, grid.demand[at]) || !same_bits(e.weight, weight) ||
      e.rebuilds != rows.rebuilds[c])
    return false;
  if (dirty[c] == 0) return e.state == QuoteEntry::kClean;
  return e.state == QuoteEntry::kDirty && e.inputs == inputs(grid, row, good);
}

QuoteEntry Curves::entry(const Markets& grid, ids::Mkt row, ids::Good good, double weight,
                         double value) const {
  const std::size_t c = cell(row, good), at = grid.cell(row, good);
  QuoteEntry e;
  e.state = dirty[c] == 0 ? QuoteEntry::kClean : QuoteEntry::kDirty;
  if (dirty[c] != 0) e.inputs = inputs(grid, row, good);
  e.stock = grid.stock[at];
  e.demand = grid.demand[at];
  e.weight = weight;
  e.value = value;
  e.rebuilds = rows.rebuilds[c];
  return e;
}

}  // namespace sim::market
