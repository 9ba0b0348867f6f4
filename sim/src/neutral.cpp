#include "neutral.hpp"

#include <algorithm>
#include <map>

#include "core/num.hpp"
#include "derived.hpp"
#include "holders.hpp"
#include "ledger.hpp"
#include "settings.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::neutral {
namespace {

using holders::HolderKind;

constexpr std::size_t kMaxYears = 60;

bool any_switch(const settings::NeutralSettings& s) {
  return s.state != settings::NeutralState::Off || s.mint || s.people || s.land;
}

// The province markets, then the county markets, that lie in the area.
std::vector<ids::Mkt> area_markets(const world::World& world, ids::Area area,
                                   std::optional<std::uint32_t> circuit) {
  std::vector<ids::Mkt> out;
  auto take = [&](std::size_t m) {
    if (m >= world.area_of_market.size() || world.area_of_market[m] != area) return;
    const ids::Mkt mkt{static_cast<std::uint16_t>(m)};
    if (circuit) {
      const std::size_t province = world.counties.prefecture(mkt).i();
      if (province >= world.circuit_of.size() || world.circuit_of[province].v != *circuit) return;
    }
    out.push_back(mkt);
  };
  for (std::size_t m = 0; m < world.province_count; ++m) take(m);
  const std::size_t first = world.first_county();
  for (std::size_t m = first; world.county_count > 0 && m < first + world.county_count; ++m)
    take(m);
  return out;
}

// One group of draws and the markets it pays at.
struct Group {
  std::optional<std::uint32_t> circuit;
  std::vector<Draw> draws;
};

// Pays a group's draws at its markets; returns the wen paid.
Result<std::int64_t> pay_group(const world::World& world, state::State& state,
                               derived::Derived& derived, const Bill& bill,
                               std::span<const court::OtherPart> parts, const Group& g,
                               ids::Area area) {
  const std::vector<ids::Mkt> markets = area_markets(world, area, g.circuit);
  std::int64_t total = 0;
  for (const Draw& d : g.draws) total += d.amount;
  // Each part's amount over the markets, by the kept weights of its heads.
  std::vector<std::vector<std::int64_t>> split;  // [part][market]
  std::int64_t given = 0;
  for (std::size_t j = 0; j < parts.size(); ++j) {
    const std::int64_t amount = j + 1 == parts.size()
                                    ? total - given
                                    : sat_i64(parts[j].share * static_cast<double>(total));
    given += amount;
    std::vector<double> weights(markets.size(), 0.0);
    for (const std::uint32_t h : parts[j].heads) {
      if (h >= bill.weights.by_head.size() || h >= bill.by_head.size()) continue;
      const auto& of_head = bill.weights.by_head[h];
      auto kept = [&](ids::Mkt m) { return m.i() < of_head.size() ? of_head[m.i()] : 0.0; };
      double sum = 0;
      for (const ids::Mkt m : markets) sum += kept(m);
      if (!(sum > 0)) continue;
      for (std::size_t i = 0; i < markets.size(); ++i)
        weights[i] += bill.by_head[h] * kept(markets[i]) / sum;
    }
    split.push_back(ledger::distribute(amount, weights));
  }
  std::vector<std::int64_t> left;
  for (const Draw& d : g.draws) left.push_back(d.amount);
  std::size_t next = 0;
  std::int64_t paid = 0;
  std::vector<double> due(parts.size());
  for (std::size_t i = 0; i < markets.size() && next < g.draws.size(); ++i) {
    double a = 0;
    for (std::size_t j = 0; j < parts.size(); ++j) {
      due[j] = static_cast<double>(split[j][i]);
      a += due[j];
    }
    while (a > 0 && next < g.draws.size()) {
      const Draw& d = g.draws[next];
      const double b = std::min(static_cast<double>(left[next]), a);
      std::vector<double> amounts(parts.size());
      for (std::size_t j = 0; j < parts.size(); ++j) {
        amounts[j] = b * due[j] / a;
        due[j] -= amounts[j];  // what is left of the market's parts keeps its proportions
      }
      SIM_TRY(const std::int64_t wen, ledger::keyed(derived, "neutral:state", [&] {
                return court::pay_other_at(world, state, derived, parts, markets[i], d.holder,
                                           amounts);
              }));
      // The state's own spending at home is the court's; the rest is no office spending.
      if (!d.home) state.offices.other_spent -= wen;
      paid += wen;
      left[next] -= sat_i64(b);
      a -= b;
      if (left[next] <= 0) ++next;
    }
  }
  return paid;
}

Row& row_of(Neutral& n, std::size_t area) {
  if (n.year.rows.size() <= area) n.year.rows.resize(area + 1, Row{});
  return n.year.rows[area];
}

}  // namespace

std::optional<Placed> place_of(const holders::Holders& holders, ids::Holder h) {
  switch (holders.kind[h.v]) {
    case HolderKind::Treasury:
      return Placed{Place{}, holders.area[h.v].v == 0};
    case HolderKind::Inner:
    case HolderKind::Changping:
    case HolderKind::Shiyi:
    case HolderKind::AreaOffice:
    case HolderKind::Fayun:
      return Placed{Place{}, false};
    case HolderKind::Office: {
      const std::uint32_t r = holders.record[h.v];
      Placed p{Place{}, holders.area[h.v].v == 0 && r % 4 == 2};
      if (r & 2u) p.place.circuit = r / 4;
      return p;
    }
    case HolderKind::Purse: {
      // Follows purses of purses, at most once round the table (owners may form a ring).
      std::uint32_t at = h.v;
      for (std::uint32_t steps = 0; holders.kind[at] == HolderKind::Purse; ++steps) {
        const std::uint32_t owner = holders.owner[at];
        if (owner == at || owner >= holders.size() || steps > holders.size()) return std::nullopt;
        at = owner;
      }
      auto p = place_of(holders, ids::Holder{at});
      if (!p) return std::nullopt;
      p->home = false;
      return p;
    }
    default:
      return std::nullopt;
  }
}

std::vector<StateRow> state_rows(const holders::Holders& holders) {
  std::vector<StateRow> rows;
  for (std::uint32_t r = 0; r < holders.size(); ++r) {
    auto p = place_of(holders, ids::Holder{r});
    if (p) rows.push_back({p->place, holders.area[r], holders.coin[r], ids::Holder{r}, p->home});
  }
  return rows;
}

void note(const world::World& world, state::State& state) {
  Neutral& n = state.neutral;
  n.base_rows.clear();
  n.noted_totals.assign(std::max<std::size_t>(world.area_count(), 1), 0);
  for (const StateRow& r : state_rows(state.holders)) {
    n.base_rows.emplace_back(r.holder.v, r.coin);
    if (r.area.v >= n.noted_totals.size()) n.noted_totals.resize(r.area.v + 1u, 0);
    n.noted_totals[r.area.v] += r.coin;
  }
  n.noted = 1;
  n.noted_day = state.day;
}

void year_start(const world::World& world, state::State& state) {
  const auto& s = world.settings.neutral;
  if (!any_switch(s)) return;
  Neutral& n = state.neutral;
  Year closed{n.year.year, std::exchange(n.year.rows, {})};
  n.year.year = state.day / 360;
  if (!closed.rows.empty()) {
    n.years.push_back(std::move(closed));
    if (n.years.size() > kMaxYears) n.years.erase(n.years.begin());
  }
  if (s.state != settings::NeutralState::Off && n.noted == 0) note(world, state);
}

void mint_month(const world::World& world, state::State& state) {
  if (!world.settings.neutral.mint) return;
  Neutral& n = state.neutral;
  const std::size_t areas = world.area_count();
  std::vector<std::int64_t> figures(2 * areas, 0);
  for (std::size_t a = 0; a < areas && a < state.area_totals.size(); ++a)
    figures[a] = state.area_totals[a].retired - state.area_totals[a].paper;
  // Every market past the provinces: the places abroad and the county markets after them.
  const std::uint64_t end =
      std::max<std::uint64_t>(world.market_count, world.first_county() + world.county_count);
  const auto& h = state.holders;
  for (std::uint64_t m = world.province_count; m < end && m < h.size(); ++m)
    if (h.kind[m] == HolderKind::Market && h.area[m].v < areas)
      figures[areas + h.area[m].v] += h.coin[m];
  if (n.snapshot.size() == areas)
    n.snapshot.insert(n.snapshot.end(), figures.begin() + static_cast<std::ptrdiff_t>(areas),
                      figures.end());
  if (n.year.rows.size() < areas) n.year.rows.resize(areas, Row{});
  if (n.snapshot.size() == 2 * areas) {
    n.pending.resize(areas, 0);
    for (std::size_t a = 0; a < areas; ++a) {
      const std::int64_t grew =
          figures[a] + figures[areas + a] - n.snapshot[a] - n.snapshot[areas + a];
      n.pending[a] += grew;
      n.year.rows[a][9] += grew;
    }
  } else {
    n.pending.assign(areas, 0);
  }
  n.snapshot = figures;
  n.minted.assign(areas, 0);
  for (std::size_t a = 0; a < areas; ++a) {
    const std::int64_t out = std::max<std::int64_t>(0, n.pending[a]);
    n.pending[a] -= out;
    n.year.rows[a][10] += out;
    n.minted[a] = out;
  }
}

std::vector<ids::Mkt> circuit_markets(const world::World& world, std::uint32_t circuit,
                                      ids::Area area) {
  return area_markets(world, area, circuit);
}

Status state_month(const world::World& world, state::State& state, derived::Derived& derived) {
  if (world.settings.neutral.state == settings::NeutralState::Off || state.neutral.noted == 0)
    return {};
  const std::size_t grid = state.markets.markets();
  const bool counted =
      grid == world.market_count ||
      (world.county_count > 0 && grid == world.first_county() + world.county_count);
  if (!counted || derived.curves.rows.curves.size() != state.markets.cells()) return {};
  const auto& fiscal = world.court.fiscal;
  if (!fiscal) return err_text("the neutral state level: the era has no fiscal bill");
  if (!fiscal->other || fiscal->other->empty())
    return err_text("the neutral state level: the era names no heads it does not name");
  Bill bill;
  bill.weights = court::Weights::of(world, state);
  bill.by_head.assign(fiscal->heads, 0.0);
  for (const court::BillLine& line : court::month_bill(world, state, bill.weights))
    if (line.head < bill.by_head.size()) bill.by_head[line.head] += line.x + line.y;
  return spend(world, state, derived, bill, *fiscal->other);
}

Status spend(const world::World& world, state::State& state, derived::Derived& derived,
             const Bill& bill, std::span<const court::OtherPart> parts) {
  const auto& s = world.settings.neutral;
  const bool raised = s.state == settings::NeutralState::Raised;
  Neutral& n = state.neutral;
  const std::vector<StateRow> all = state_rows(state.holders);
  for (std::size_t k = 0; k < n.noted_totals.size(); ++k) {
    const ids::Area area{static_cast<std::uint8_t>(k)};
    std::vector<StateRow> rows;
    std::int64_t total = 0;
    for (const StateRow& r : all)
      if (r.area == area) {
        rows.push_back(r);
        total += r.coin;
      }
    const std::vector<Draw> drawn = draws(rows, n.base_rows, n.noted_totals[k], s.least);
    std::vector<Group> groups;
    std::int64_t drawn_sum = 0;
    for (const Draw& d : drawn) {
      drawn_sum += d.amount;
      std::optional<std::uint32_t> circuit;
      if (raised && d.place.circuit && !circuit_markets(world, *d.place.circuit, area).empty())
        circuit = d.place.circuit;
      auto g = std::find_if(groups.begin(), groups.end(),
                            [&](const Group& x) { return x.circuit == circuit; });
      if (g == groups.end()) g = groups.insert(groups.end(), Group{circuit, {}});
      g->draws.push_back(d);
    }
    std::int64_t spent = 0;
    for (const Group& g : groups) {
      const auto saved = state.court.month_tallies;
      SIM_TRY(const std::int64_t paid, pay_group(world, state, derived, bill, parts, g, area));
      const std::size_t payer_area = state.holders.area[g.draws.front().holder.v].v;
      Row& payer_row = row_of(n, payer_area);
      for (std::size_t t = 0; t < saved.size(); ++t)
        payer_row[4 + t] += sat_i64(state.court.month_tallies[t] - saved[t]);
      state.court.month_tallies = saved;
      if (g.circuit) row_of(n, k)[8] += paid;
      spent += paid;
    }
    Row& row = row_of(n, k);
    row[0] = n.noted_totals[k];
    row[1] = total - spent;
    row[2] += drawn_sum;
    row[3] += spent;
  }
  return {};
}

std::vector<Draw> draws(const std::vector<StateRow>& rows,
                        const std::vector<std::pair<std::uint32_t, std::int64_t>>& base,
                        std::int64_t noted_total, double least) {
  std::map<std::uint32_t, std::int64_t> was;
  for (const auto& [row, coin] : base) was.emplace(row, coin);
  std::int64_t total = 0, gains = 0;
  std::vector<std::int64_t> gain(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    total += rows[i].coin;
    auto it = was.find(rows[i].holder.v);
    gain[i] = std::max<std::int64_t>(0, rows[i].coin - (it == was.end() ? 0 : it->second));
    gains += gain[i];
  }
  const std::int64_t surplus = total - noted_total;
  std::vector<Draw> out;
  if (static_cast<double>(surplus) < least || gains <= 0) return out;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    __extension__ using Wide = __int128;
    const auto share = static_cast<std::int64_t>(Wide{gain[i]} * surplus / gains);
    if (share > 0)
      out.push_back({rows[i].place, std::min(gain[i], share), rows[i].holder, rows[i].home});
  }
  std::stable_sort(out.begin(), out.end(), [](const Draw& a, const Draw& b) {
    return a.amount != b.amount ? a.amount > b.amount : a.holder.v < b.holder.v;
  });
  return out;
}

}  // namespace sim::neutral
