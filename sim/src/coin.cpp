#include "coin.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "coin/plan.hpp"
#include "derived.hpp"
#include "js.hpp"
#include "ledger.hpp"
#include "money_areas/claims.hpp"
#include "money_areas/exchange.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::coin {

namespace {

using holders::HolderKind;

bool in_realm(const world::World& world, std::size_t m) {
  const std::size_t first = world.first_county();
  return m < world.province_count || (m >= first && m < first + world.county_count);
}

std::vector<std::size_t> province_markets_of(const world::World& world, ids::Area area) {
  std::vector<std::size_t> out;
  const std::size_t n = std::min<std::size_t>(world.province_count, world.area_of_market.size());
  for (std::size_t m = 0; m < n; ++m)
    if (world.area_of_market[m] == area) out.push_back(m);
  return out;
}

// Adds `total` to the market rows of `markets`, split by their turnover.
void spread_by_turnover(const world::World& world, state::State& state,
                        const std::vector<std::size_t>& markets, std::int64_t total) {
  std::vector<double> weights;
  weights.reserve(markets.size());
  for (std::size_t m : markets) weights.push_back(std::max(0.0, turnover(world, m)));
  std::vector<std::int64_t> parts = ledger::distribute(total, weights);
  for (std::size_t i = 0; i < markets.size(); ++i) state.holders.coin[markets[i]] += parts[i];
}

// Coin less what the holder's paper claims stand for; never below 0.
std::int64_t metal(const state::State& state, ids::Holder h) {
  return money_areas::claims::coin(state, h);
}

bool worn(const world::World& world, const state::State& state, std::uint32_t row) {
  const auto& t = state.holders;
  std::uint32_t judged = row;
  if (t.kind[row] == HolderKind::Purse) {
    judged = t.owner[row];
    if (judged >= t.size() || judged == row || t.kind[judged] == HolderKind::Purse) return false;
  }
  const auto& layout = world.holder_layout;
  switch (t.kind[judged]) {
    case HolderKind::Market:
      return in_realm(world, judged);
    case HolderKind::Class:
      return layout.classes > 0 && judged >= layout.class_base &&
             in_realm(world, (judged - layout.class_base) / layout.classes);
    case HolderKind::Vault:
    case HolderKind::Shop:
    case HolderKind::Exchange:
    case HolderKind::Agent:
    case HolderKind::Venture:
    case HolderKind::House:
    case HolderKind::Pawnshop:
    case HolderKind::KinPurse:
    case HolderKind::Aboard:
    case HolderKind::AgentPurse:
      return true;
    default:
      // Border traders keep no record here yet, so traders are spared with the state's
      // own holders.
      return false;
  }
}

std::vector<std::int64_t> zeros(const world::World& world) {
  return std::vector<std::int64_t>(world.area_count(), 0);
}

}  // namespace

double turnover(const world::World& world, std::size_t market) {
  return market < world.output_value.size() ? world.output_value[market] : 0.0;
}

void take_from_markets(const world::World& world, state::State& state, std::int64_t amount,
                       std::uint32_t receiver) {
  auto& coin = state.holders.coin;
  std::size_t n = world.holder_layout.markets;
  if (n > coin.size() || receiver >= coin.size())
    fatal("coin taken from markets or into a row the holder table lacks");
  std::vector<double> weights(n);
  for (std::size_t i = 0; i < n; ++i) weights[i] = coin[i] > 0 ? static_cast<double>(coin[i]) : 0.0;
  std::vector<std::int64_t> shares = ledger::distribute(amount, weights);
  for (std::size_t i = 0; i < n; ++i) {
    coin[i] -= shares[i];
    coin[receiver] += shares[i];
  }
}

bool outside_realm(const world::World& world, const state::State& state, ids::Holder holder) {
  const auto& t = state.holders;
  switch (t.kind[holder.v]) {
    case HolderKind::House:
    case HolderKind::Regional:
      return true;
    case HolderKind::Purse:
    case HolderKind::Pawnshop: {
      const std::uint32_t o = t.owner[holder.v];
      return o != holder.v && o < t.size() && t.kind[o] == HolderKind::House;
    }
    case HolderKind::Market:
      return holder.v >= world.province_count;
    default:
      return false;
  }
}

std::int64_t realm_others(const world::World& world, const state::State& state, ids::Area area) {
  const auto& t = state.holders;
  std::int64_t sum = 0;
  for (std::uint32_t r = 0; r < t.size(); ++r) {
    if (t.kind[r] == HolderKind::Market || t.kind[r] == HolderKind::Class) continue;
    if (t.area[r] != area || outside_realm(world, state, ids::Holder{r})) continue;
    sum += t.coin[r];
  }
  return sum;
}

Status settle_private(const world::World& world, state::State& state, ids::Area area,
                      std::int64_t others, const std::vector<double>& gross) {
  const Plan& plan = world.court.coin;
  if (!plan.stock || area.i() >= plan.areas.size() || !plan.areas[area.i()].planned) return {};
  const AreaCoin& row = plan.areas[area.i()];
  const std::size_t classes = world.holder_layout.classes;

  std::vector<double> days(classes, 0.0);
  for (std::size_t k = 0; k < classes; ++k) {
    std::optional<double> d =
        k < plan.stock->private_days.size() ? plan.stock->private_days[k] : std::nullopt;
    if (!d || !(*d >= 0))
      return err("money.json stock.private.days: no days for the class {}",
                 k < world.class_ids.size() ? world.class_ids[k] : std::to_string(k));
    days[k] = *d;
  }

  const std::vector<std::size_t> markets = province_markets_of(world, area);
  std::int64_t kept = 0;
  for (std::size_t m : markets) {
    for (std::size_t k = 0; k < classes; ++k) {
      const std::size_t i = m * classes + k;
      if (i >= gross.size()) fatal("the classes' income table is shorter than its markets");
      const std::int64_t c = js::round_wen(days[k] * gross[i]);
      state.holders.coin[world.holder_layout.class_base + i] = c;
      kept += c;
    }
  }

  std::vector<std::size_t> northwest;
  std::int64_t nw = 0;
  if (row.northwest_private > 0) {
    const auto& names = plan.stock->northwest_circuits;
    for (std::size_t m : markets) {
      if (m >= world.circuit_of.size()) continue;
      const std::size_t c = world.circuit_of[m].i();
      if (c < world.circuit_names.size() &&
          std::find(names.begin(), names.end(), world.circuit_names[c]) != names.end())
        northwest.push_back(m);
    }
    if (!northwest.empty()) nw = js::round_wen(row.northwest_private);
  }

  const std::int64_t rest = js::round_wen(row.total) - kept - others - nw;
  if (rest < 0)
    return err("the opening: area {}'s classes keep more coin than its holders leave them "
               "(short by {})",
               area.v, -rest);

  if (!markets.empty()) {
    for (std::size_t m : markets) state.holders.coin[m] = 0;
    spread_by_turnover(world, state, markets, rest);
    if (nw >= 1) spread_by_turnover(world, state, northwest, nw);
  }

  auto& market_days = state.coin.market_days;
  if (market_days.size() != world.market_count)
    market_days.assign(world.market_count, world.settings.settings.market_cash_days);
  for (std::size_t m : markets) {
    const double t = turnover(world, m);
    if (m < market_days.size())
      market_days[m] = t > 0 ? static_cast<double>(state.holders.coin[m]) / t : 0.0;
  }
  return {};
}

void provisional(const world::World& world, state::State& state) {
  const Plan& plan = world.court.coin;
  auto& coin = state.holders.coin;
  if (!plan.stock) {
    const auto& layout = world.holder_layout;
    const auto& s = world.settings;
    const std::size_t market_rows = std::size_t{layout.markets} + layout.other_markets;
    if (market_rows > coin.size() ||
        layout.class_base + std::size_t{layout.markets} * layout.classes > coin.size())
      fatal("the provisional coin of rows the holder table lacks");
    for (std::size_t m = 0; m < market_rows; ++m)
      coin[m] = js::round_wen(turnover(world, m) * s.settings.market_cash_days);
    // The classes keep no income of their own yet.
    const double net = 0;
    for (std::size_t i = 0; i < std::size_t{layout.markets} * layout.classes; ++i)
      coin[layout.class_base + i] =
          js::round_wen(net / (1 - s.settings.pops.tax_rate) * s.settings.pops.reserve_days);
    return;
  }
  for (std::size_t a = 0; a < plan.areas.size(); ++a) {
    if (!plan.areas[a].planned) continue;
    const std::vector<std::size_t> markets =
        province_markets_of(world, ids::Area{static_cast<std::uint8_t>(a)});
    for (std::size_t m : markets) coin[m] = 0;
    spread_by_turnover(world, state, markets, js::round_wen(plan.areas[a].total));
  }
}

Status settle(const world::World& world, state::State& state, const std::vector<double>& gross) {
  Coin& rec = state.coin;
  rec = Coin{};
  rec.market_days.assign(world.market_count, world.settings.settings.market_cash_days);
  rec.lost = zeros(world);
  rec.melted = zeros(world);

  const Plan& plan = world.court.coin;
  if (!plan.stock) return {};
  const auto& layout = world.holder_layout;
  auto& coin = state.holders.coin;
  for (std::size_t a = 0; a < plan.areas.size(); ++a) {
    const AreaCoin& row = plan.areas[a];
    if (!row.planned) continue;
    const ids::Area area{static_cast<std::uint8_t>(a)};
    if (row.granaries > 0) {
      const std::vector<std::size_t> markets = province_markets_of(world, area);
      if (!markets.empty()) {
        const ids::Area at = state.holders.area[markets.front()];
        std::optional<ids::Holder> purse =
            money_areas::exchange::purse_in(state, ids::Holder{layout.changping}, at);
        if (purse && state.holders.area[purse->v] == area)
          coin[purse->v] += js::round_wen(row.granaries);
      }
    }
    if (a == 0) {
      coin[layout.shiyi] += js::round_wen(row.shiyi);
      coin[layout.inner] = js::round_wen(row.inner);
    }
    const std::int64_t others = realm_others(world, state, area);
    SIM_CHECK(settle_private(world, state, area, others, gross));
  }
  return {};
}

Status open(const world::World& world, state::State& state) {
  const auto& layout = world.holder_layout;
  // The classes keep no income of their own yet, so they open with no private coin.
  std::vector<double> gross(std::size_t{layout.markets} * layout.classes, 0.0);
  SIM_CHECK(settle(world, state, gross));

  auto& grid = state.markets;
  const std::uint64_t rows = grid.markets();
  if (rows == world.market_count || rows == world.first_county() + world.county_count) {
    const double fallback = world.settings.settings.market_cash_days;
    const auto& days = state.coin.market_days;
    for (std::size_t m = 0; m < world.province_count && m < rows; ++m) {
      const double d = m < days.size() ? days[m] : fallback;
      grid.usual_cash[m] = js::round_wen(d * turnover(world, m));
    }
  }
  return {};
}

void loss_month(const world::World& world, state::State& state, derived::Derived& derived) {
  Coin& rec = state.coin;
  if (rec.lost.empty()) return;
  const Plan& plan = world.court.coin;
  if (!plan.stock) return;
  const double a_year = plan.stock->loss_a_year;
  if (!(a_year > 0) || !std::isfinite(a_year)) return;
  const double rate = a_year / 12.0;
  for (std::uint32_t r = 0; r < state.holders.size(); ++r) {
    if (state.holders.coin[r] <= 0 || !worn(world, state, r)) continue;
    const std::int64_t c = metal(state, ids::Holder{r});
    const std::int64_t want = std::min(c, js::round_wen(static_cast<double>(c) * rate));
    const std::int64_t gone = ledger::retire_value(state, derived.accounts, ids::Holder{r}, want);
    const std::size_t a = state.holders.area[r].i();
    if (a < rec.lost.size()) rec.lost[a] += gone;
  }
}

Status close_monthly(const world::World& world, state::State& state, derived::Derived& derived) {
  if (!state.coin.open()) return {};
  if (state.day > 0 && state.day % 360 == 0) return {};
  loss_month(world, state, derived);
  return {};
}

Status close_yearly(const world::World& world, state::State& state, derived::Derived& derived) {
  Coin& rec = state.coin;
  if (!rec.open()) return {};
  loss_month(world, state, derived);
  rec.years.push_back(Year{rec.year, rec.lost, rec.melted, rec.outflow});
  rec.lost = zeros(world);
  rec.melted = zeros(world);
  rec.outflow = 0;
  rec.year = state.day / 360;
  if (rec.years.size() > kYearsKept)
    rec.years.erase(rec.years.begin(),
                    rec.years.begin() + static_cast<std::ptrdiff_t>(rec.years.size() - kYearsKept));
  return {};
}

std::int64_t coins_to_melt(const Melting& melting, double price, double jin, std::int64_t holds) {
  if (!(price >= melting.switch_price) || !(jin > 0) || holds <= 0) return 0;
  return std::min(holds, js::round_wen(jin * melting.coins_per_jin));
}

Status melt_reserved(std::int64_t amount, ids::Holder holder, state::State& state,
                     derived::Derived& derived) {
  const std::uint32_t previous = ledger::enter_tag(derived.accounts, "coin melted");
  const std::int64_t gone = ledger::retire_value(
      state, derived.accounts, holder, std::min(metal(state, holder), amount));
  ledger::leave_tag(derived.accounts, previous);
  const std::size_t a = state.holders.area[holder.v].i();
  if (a < state.coin.melted.size()) state.coin.melted[a] += gone;
  if (gone < amount)
    return err("wares maker {} melted {} of {} reserved coins", holder.v, gone, amount);
  return {};
}

}  // namespace sim::coin
