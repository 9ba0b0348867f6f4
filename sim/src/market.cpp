#include "market.hpp"

#include <algorithm>
#include <cmath>

#include "derived.hpp"
#include "holders.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::market {

namespace {

// Whether a new value counts as a change: it differs, or either is not a number.
bool differs(double a, double b) { return a != b || std::isnan(a) || std::isnan(b); }

// The cell's value becomes x; marks the cell when that is a change.
void set_input(std::vector<double>& column, Curves& curves, ids::Mkt m, ids::Good g,
               std::size_t c, double x) {
  if (!differs(column[c], x)) return;
  column[c] = x;
  curves.mark(m, g);
}

template <class T>
void grow(std::vector<T>& column, std::size_t n) {
  column.resize(n, T{});
}

template <class Grid, class F>
void each_cell_column(Grid& grid, F&& f) {
  f(grid.stock);
  f(grid.demand);
  f(grid.usual);
  f(grid.grain_need);
  f(grid.inflow);
  f(grid.arrivals);
  f(grid.arrival_value);
  f(grid.set_price);
  f(grid.set_shift);
  f(grid.set_reference);
  f(grid.cap);
  f(grid.second_cap);
}

// The range of market m's pairs in the sorted embargo list.
std::pair<std::size_t, std::size_t> pairs_of(const std::vector<EmbargoPair>& pairs,
                                             std::uint16_t m) {
  auto by_from = [](const EmbargoPair& a, const EmbargoPair& b) { return a.first < b.first; };
  auto [lo, hi] = std::equal_range(pairs.begin(), pairs.end(), EmbargoPair{m, 0}, by_from);
  return {static_cast<std::size_t>(lo - pairs.begin()), static_cast<std::size_t>(hi - pairs.begin())};
}

void lift_embargo(Markets& grid, ids::Mkt m) {
  grid.embargo_mode[m.i()] = 0;
  auto [lo, hi] = pairs_of(grid.embargoed, m.v);
  grid.embargoed.erase(grid.embargoed.begin() + static_cast<std::ptrdiff_t>(lo),
                       grid.embargoed.begin() + static_cast<std::ptrdiff_t>(hi));
}

}  // namespace

// ---- the grid ----

Markets Markets::make(std::size_t n, std::size_t g) {
  Markets grid;
  grid.usual_cash.assign(n, 0);
  grid.embargo_mode.assign(n, 0);
  each_cell_column(grid, [&](auto& column) { grow(column, n * g); });
  return grid;
}

void Markets::extend(std::size_t k) {
  const std::size_t g = goods(), n = markets() + k;
  grow(usual_cash, n);
  grow(embargo_mode, n);
  each_cell_column(*this, [&](auto& column) { grow(column, n * g); });
}

std::optional<std::string> Markets::check() const {
  const std::size_t n = markets();
  if (embargo_mode.size() != n) return "the market grid's columns have other lengths";
  if (n == 0 ? stock.size() != 0 : stock.size() % n != 0)
    return "the market grid's cells are not whole rows";
  std::optional<std::string> fault;
  each_cell_column(*this, [&](const auto& column) {
    if (column.size() != stock.size()) fault = "the market grid's columns have other lengths";
  });
  if (fault) return fault;
  for (std::uint8_t mode : embargo_mode)
    if (mode > 2) return "the market grid holds an unknown embargo";
  for (std::size_t i = 0; i < embargoed.size(); ++i) {
    const auto [from, to] = embargoed[i];
    if (from >= n || to >= n)
      return "the market grid holds an embargo of no market";
    if (i > 0 && !(embargoed[i - 1] < embargoed[i]))
      return "the market grid's embargoes are out of order";
  }
  return std::nullopt;
}

std::size_t Markets::cell(ids::Mkt m, ids::Good g) const {
  const std::size_t goods_n = goods();
  if (m.i() >= markets() || g.i() >= goods_n) fatal("market grid: a cell out of range");
  return m.i() * goods_n + g.i();
}

Markets Markets::one(ids::Mkt m) const {
  if (m.i() >= markets()) fatal("market grid: a market out of range");
  const std::size_t g = goods(), from = m.i() * g;
  Markets copy;
  copy.usual_cash = {usual_cash[m.i()]};
  copy.embargo_mode = {embargo_mode[m.i()]};
  auto [lo, hi] = pairs_of(embargoed, m.v);
  for (std::size_t i = lo; i < hi; ++i) copy.embargoed.emplace_back(0, embargoed[i].second);
  auto take = [&](auto& mine, const auto& theirs) {
    mine.assign(theirs.begin() + static_cast<std::ptrdiff_t>(from),
                theirs.begin() + static_cast<std::ptrdiff_t>(from + g));
  };
  take(copy.stock, stock);
  take(copy.demand, demand);
  take(copy.usual, usual);
  take(copy.grain_need, grain_need);
  take(copy.inflow, inflow);
  take(copy.arrivals, arrivals);
  take(copy.arrival_value, arrival_value);
  take(copy.set_price, set_price);
  take(copy.set_shift, set_shift);
  take(copy.set_reference, set_reference);
  take(copy.cap, cap);
  take(copy.second_cap, second_cap);
  return copy;
}

void Markets::put_one(ids::Mkt m, const Markets& copy) {
  if (m.i() >= markets()) fatal("market grid: a market out of range");
  const std::size_t g = goods(), to = m.i() * g;
  if (copy.markets() != 1 || copy.embargo_mode.size() != 1) fatal("market grid: a one-market copy of another width");
  usual_cash[m.i()] = copy.usual_cash[0];
  auto back = [&](auto& mine, const auto& theirs) {
    if (theirs.size() != g) fatal("market grid: a one-market copy of another width");
    std::copy(theirs.begin(), theirs.end(), mine.begin() + static_cast<std::ptrdiff_t>(to));
  };
  back(stock, copy.stock);
  back(demand, copy.demand);
  back(usual, copy.usual);
  back(grain_need, copy.grain_need);
  back(inflow, copy.inflow);
  back(arrivals, copy.arrivals);
  back(arrival_value, copy.arrival_value);
  back(set_price, copy.set_price);
  back(set_shift, copy.set_shift);
  back(set_reference, copy.set_reference);
  back(cap, copy.cap);
  back(second_cap, copy.second_cap);

  const std::uint8_t mode = copy.embargo_mode[0];
  auto [lo, hi] = pairs_of(embargoed, m.v);
  bool same = mode == embargo_mode[m.i()] && hi - lo == copy.embargoed.size();
  for (std::size_t i = 0; same && i < copy.embargoed.size(); ++i)
    same = embargoed[lo + i].second == copy.embargoed[i].second;
  if (same) return;
  lift_embargo(*this, m);
  if (mode == 1) {
    embargo_mode[m.i()] = 1;
  } else if (mode == 2) {
    std::vector<ids::Mkt> to_list;
    to_list.reserve(copy.embargoed.size());
    for (const EmbargoPair& p : copy.embargoed) to_list.push_back(ids::Mkt{p.second});
    embargo(*this, m, to_list);
  }
}

void embargo(Markets& grid, ids::Mkt m, std::span<const ids::Mkt> to) {
  if (m.i() >= grid.markets()) fatal("market grid: a market out of range");
  if (to.empty()) {
    lift_embargo(grid, m);
    grid.embargo_mode[m.i()] = 1;
    return;
  }
  if (grid.embargo_mode[m.i()] == 1) return;
  grid.embargo_mode[m.i()] = 2;
  for (ids::Mkt t : to) {
    EmbargoPair p{m.v, t.v};
    auto at = std::lower_bound(grid.embargoed.begin(), grid.embargoed.end(), p);
    if (at == grid.embargoed.end() || *at != p) grid.embargoed.insert(at, p);
  }
}

// ---- setters ----

void set_demand(Markets& grid, Curves& curves, ids::Mkt m, ids::Good g, double value) {
  set_input(grid.demand, curves, m, g, grid.cell(m, g), value);
}

void set_cap(Markets& grid, Curves& curves, ids::Mkt m, ids::Good g, double value) {
  set_input(grid.cap, curves, m, g, grid.cell(m, g), value);
}

void set_sub(Markets& grid, Curves& curves, ids::Mkt m, ids::Good g, double value) {
  set_input(grid.second_cap, curves, m, g, grid.cell(m, g), value);
}

void set_curve(Markets& grid, Curves& curves, ids::Mkt m, ids::Good g, double price,
               double reference, double shift, double least_shift) {
  const std::size_t c = grid.cell(m, g);
  double s = std::fmax(shift, least_shift);
  s = std::fmax(s, 1e-9);
  grid.set_price[c] = price;
  grid.set_shift[c] = s;
  grid.set_reference[c] = std::fmax(reference, 0.0) + s;
  curves.mark(m, g);
}

void clear_curve(Markets& grid, Curves& curves, ids::Mkt m, ids::Good g) {
  const std::size_t c = grid.cell(m, g);
  grid.set_price[c] = 0;
  grid.set_shift[c] = 0;
  grid.set_reference[c] = 0;
  curves.mark(m, g);
}

void add_usual(Markets& grid, Curves& curves, ids::Mkt m, ids::Good g, double x) {
  const std::size_t c = grid.cell(m, g);
  if (x == 0 || !curves.cfg.realm_row(m.i())) return;
  grid.usual[c] += x;
  curves.mark(m, g);
}

void note_ask(Markets& grid, Curves& curves, ids::Mkt m, ids::Good g, double units) {
  const std::size_t c = grid.cell(m, g);
  if (!(units > 0) || !curves.cfg.realm_row(m.i())) return;
  grid.usual[c] = units / curves.cfg.usual_days + grid.usual[c];
  curves.mark(m, g);
}

// ---- smoothing ----

void note_wants(Markets& grid, Curves& curves, ids::Mkt m, std::span<const double> wants) {
  const curve::CurveCfg& cfg = curves.cfg;
  const double k = 1 / cfg.usual_days;
  for (std::size_t i = 0; i < wants.size(); ++i) {
    ids::Good g{static_cast<std::uint16_t>(i)};
    if (i >= cfg.grain.size()) fatal("market figures: a good beyond the curve settings");
    if (cfg.grain[i] != 0) continue;
    const std::size_t c = grid.cell(m, g);
    set_input(grid.usual, curves, m, g, c, (wants[i] - grid.usual[c]) * k + grid.usual[c]);
  }
}

void note_grain_wants(Markets& grid, Curves& curves, ids::Mkt m,
                      std::span<const ids::Good> grains, std::span<const double> wanted,
                      std::span<const double> need) {
  const std::size_t n = std::min({grains.size(), wanted.size(), need.size()});
  const double per_demand = 1 / curves.cfg.demand_days, per_usual = 1 / curves.cfg.usual_days;
  for (std::size_t i = 0; i < n; ++i) {
    const ids::Good g = grains[i];
    const std::size_t c = grid.cell(m, g);
    grid.grain_need[c] = (need[i] - grid.grain_need[c]) * per_demand + grid.grain_need[c];
    set_input(grid.usual, curves, m, g, c, (wanted[i] - grid.usual[c]) * per_usual + grid.usual[c]);
  }
}

void update_demand(Markets& grid, Curves& curves, ids::Mkt m, std::span<const double> observed,
                   std::span<const double> new_inflow) {
  const double per_demand = 1 / curves.cfg.demand_days;
  const double keep = 1 - 1 / curves.cfg.backlog_days;
  const std::size_t g_n = grid.goods();
  if (observed.size() < g_n || new_inflow.size() < g_n)
    fatal("market figures: fewer demand figures than goods");
  for (std::size_t i = 0; i < g_n; ++i) {
    ids::Good g{static_cast<std::uint16_t>(i)};
    const std::size_t c = grid.cell(m, g);
    const double d = (observed[i] - grid.demand[c]) * per_demand + grid.demand[c];
    const double f = keep * grid.inflow[c] + new_inflow[i];
    if (differs(grid.demand[c], d) || differs(grid.inflow[c], f)) {
      grid.demand[c] = d;
      grid.inflow[c] = f;
      curves.mark(m, g);
    }
  }
  for (std::size_t i = 0; i < g_n; ++i) curves.fresh(grid, m, ids::Good{static_cast<std::uint16_t>(i)});
}

// ---- arrivals ----

void note_inflow(Markets& grid, std::size_t goods, ids::Mkt m, ids::Good g, double days,
                 double q, double p) {
  if (!(q > 0)) return;
  if (goods != grid.goods()) fatal("market figures: arrivals noted with another count of goods");
  const std::size_t c = grid.cell(m, g);
  grid.arrivals[c] += q / days;
  grid.arrival_value[c] += q * p / days;
}

Status age_arrivals(const world::World& world, state::State& state, derived::Derived& derived) {
  Markets& grid = state.markets;
  const std::size_t g_n = grid.goods();
  if (g_n == 0) return {};
  if (world.goods.size() != g_n) fatal("market arrivals: the grid has another count of goods");
  const double keep = 1 - 1 / derived.curves.cfg.inflow_days;
  for (std::size_t c = 0; c < grid.cells(); ++c) {
    if (world.goods[c % g_n].grain) continue;
    grid.arrivals[c] *= keep;
    grid.arrival_value[c] *= keep;
  }
  return {};
}

// ---- county grain purchases ----

namespace {

bool county_row(const curve::CurveCfg& cfg, ids::Mkt m) {
  return m.i() >= cfg.first_county && m.i() < cfg.end_county;
}

bool grain_good(const curve::CurveCfg& cfg, ids::Good g) {
  if (g.i() >= cfg.grain.size()) fatal("market figures: a good beyond the curve settings");
  return cfg.grain[g.i()] != 0;
}

}  // namespace

void note_carrier_purchase(state::State& state, Curves& curves, ids::Mkt m, ids::Good g,
                           ids::Qty units) {
  const curve::CurveCfg& cfg = curves.cfg;
  if (!county_row(cfg, m) || units <= 0 || !grain_good(cfg, g)) return;
  const double u = static_cast<double>(units) / 1'000'000.0;
  const std::size_t at = (m.i() - cfg.first_county) * cfg.goods() + g.i();
  if (state.carrier_purchases.size() <= at) state.carrier_purchases.resize(at + 1, 0.0);
  state.carrier_purchases[at] += u / cfg.usual_days;
  note_ask(state.markets, curves, m, g, u);
}

bool note_county_grain_purchase(state::State& state, Curves& curves, ids::Mkt m, ids::Good g,
                                ids::Holder buyer, ids::Qty units, ledger::Kind kind) {
  const curve::CurveCfg& cfg = curves.cfg;
  if (!county_row(cfg, m) || !grain_good(cfg, g)) return false;
  if (kind == ledger::Kind::Inputs) {
    note_ask(state.markets, curves, m, g, static_cast<double>(units) / 1'000'000.0);
  } else {
    if (buyer.i() >= state.holders.kind.size()) fatal("market figures: a buyer beyond the holders");
    if (state.holders.kind[buyer.i()] != holders::HolderKind::Class)
      note_carrier_purchase(state, curves, m, g, units);
  }
  return true;
}

}  // namespace sim::market
