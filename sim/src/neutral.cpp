#include "neutral.hpp"

#include <algorithm>
#include <map>

#include "holders.hpp"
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
  const auto& h = state.holders;
  for (std::uint64_t m = world.province_count; m < world.market_count && m < h.size(); ++m)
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
