// The state's support of an area's exchange rate, and the merchants' daily change of the
// money they carry abroad back into their home money.
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/num.hpp"
#include "derived.hpp"
#include "holders.hpp"
#include "ledger.hpp"
#include "merchants.hpp"
#include "money_areas.hpp"
#include "money_areas/exchange.hpp"
#include "money_areas/paper.hpp"
#include "offices/sealed.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::money_areas::paper {

namespace {

std::int64_t coin_at(const state::State& state, ids::Holder h) {
  return h.v < state.holders.coin.size() ? state.holders.coin[h.v] : 0;
}

std::int64_t positive_coin(const state::State& state, ids::Holder h) {
  return std::max<std::int64_t>(coin_at(state, h), 0);
}

Result<std::int64_t> pay_exchange(state::State& state, PayCtx& ctx, ids::Holder from,
                                  ids::Holder to, std::int64_t amount) {
  return ledger::pay_with(state, ctx, from, to, ledger::Kind::Exchange,
                          static_cast<double>(amount), true);
}

// ⌊x⌋ as whole wen, 0 for what is not a number.
std::int64_t floor_wen(double x) { return std::isnan(x) ? 0 : sat_i64(std::floor(x)); }

// One seller's tier while area money is scarce in the pool.
struct Tier {
  std::vector<ids::Holder> sources;
  ids::Holder receiver;
  bool sealed = false;
};

}  // namespace

Status chengti(const world::World& world, state::State& state, PayCtx& ctx, ids::Area area) {
  const AreaMoney* book = state.money.area(area);
  const AreaRows* found = state.money.rows_of(area);
  if (!book || !found) fatal("an area with a book");
  if (!book->paper_on()) return {};
  const AreaRows rows = *found;
  const ids::Holder office = *book->office_holder;
  const ids::Holder pool_copper = state.money.exchange_holder;
  const std::int64_t c0 = book->copper_reserve;
  const std::int64_t a0 = coin_at(state, rows.exchange_purse);
  if (c0 <= 0 || a0 <= 0) return {};
  const double k = static_cast<double>(c0) * static_cast<double>(a0);
  const double level = std::sqrt(k);
  const double band = state.money.band;
  const double ratio = static_cast<double>(a0) / static_cast<double>(c0);

  if (ratio < 1 - band) {
    std::int64_t need = floor_wen(level - static_cast<double>(a0));
    const ids::Holder treasury{world.holder_layout.treasury};
    const Tier tiers[3] = {
        {{rows.treasury_purse}, treasury, false},
        {offices::area_sealed(world, area), offices::stores_holder(world, state), true},
        {{office}, rows.office_copper_purse, false},
    };
    for (const Tier& tier : tiers) {
      std::int64_t available = 0;
      for (ids::Holder s : tier.sources) available += positive_coin(state, s);
      const std::int64_t sold = std::min(need, available);
      if (sold <= 0) continue;
      const std::int64_t c = state.money.area(area)->copper_reserve;
      const std::int64_t a = coin_at(state, rows.exchange_purse);
      if (tier.sources.size() == 1) {
        SIM_CHECK(pay_exchange(state, ctx, tier.sources[0], rows.exchange_purse, sold));
      } else {
        std::vector<double> weights;
        weights.reserve(tier.sources.size());
        for (ids::Holder s : tier.sources)
          weights.push_back(static_cast<double>(positive_coin(state, s)));
        const std::vector<std::int64_t> parts = ledger::distribute(sold, weights);
        for (std::size_t i = 0; i < parts.size() && i < tier.sources.size(); ++i)
          if (parts[i] >= 1)
            SIM_CHECK(pay_exchange(state, ctx, tier.sources[i], rows.exchange_purse, parts[i]));
      }
      const std::int64_t copper = floor_wen(static_cast<double>(c) -
                                            k / (static_cast<double>(a) + static_cast<double>(sold)));
      SIM_TRY(const std::int64_t moved, pay_exchange(state, ctx, pool_copper, tier.receiver, copper));
      state.money.area(area)->copper_reserve -= moved;
      if (tier.sealed) offices::sealed_sold(world, state, area, sold, moved);
      need -= sold;
    }
  } else if (ratio > 1 + band) {
    const std::int64_t add = floor_wen(level - static_cast<double>(c0));
    const ids::Holder treasury{world.holder_layout.treasury};
    const std::int64_t top_up = std::min(add - positive_coin(state, rows.office_copper_purse),
                                         coin_at(state, treasury));
    if (top_up > 0) SIM_CHECK(pay_exchange(state, ctx, treasury, rows.office_copper_purse, top_up));
    const std::int64_t bought = std::min(add, positive_coin(state, rows.office_copper_purse));
    if (bought <= 0) return {};
    SIM_TRY(const std::int64_t moved,
            pay_exchange(state, ctx, rows.office_copper_purse, pool_copper, bought));
    state.money.area(area)->copper_reserve += moved;
    const std::int64_t back = floor_wen(static_cast<double>(a0) -
                                        k / (static_cast<double>(c0) + static_cast<double>(bought)));
    SIM_CHECK(pay_exchange(state, ctx, rows.exchange_purse, office, back));
  }
  return {};
}

double chengti_can(const world::World& world, const state::State& state, ids::Area area,
                   bool selling) {
  const AreaMoney* a = state.money.area(area);
  const AreaRows* rows = state.money.rows_of(area);
  if (!a || !rows || !a->paper_on()) return 0;
  auto positive = [&](ids::Holder h) { return static_cast<double>(positive_coin(state, h)); };
  if (selling) {
    double sum = 0;
    for (ids::Holder h : offices::area_sealed(world, area)) sum += positive(h);
    return sum + positive(rows->treasury_purse) + positive(*a->office_holder);
  }
  return positive(rows->office_copper_purse) + positive(ids::Holder{world.holder_layout.treasury});
}

Status merchants_daily(const world::World& world, state::State& state, derived::Derived& derived) {
  const std::vector<ids::Area> areas = other_areas(state);
  if (areas.empty()) return {};
  PayCtx& ctx = derived.accounts;
  std::vector<ids::Holder> merchants;
  merchants.reserve(state.money.purses.size());
  for (const auto& [holder, list] : state.money.purses) {
    if (holder.v >= state.holders.kind.size()) continue;
    const holders::HolderKind kind = state.holders.kind[holder.v];
    if (kind == holders::HolderKind::Agent || kind == holders::HolderKind::Venture ||
        kind == holders::HolderKind::Trader)
      merchants.push_back(holder);
  }
  constexpr std::int64_t kAll = std::numeric_limits<std::int64_t>::max();
  for (ids::Holder merchant : merchants) {
    const std::optional<ids::Mkt> at = merchants::at(state, merchant);
    if (!at || at->i() >= world.area_of_market.size()) continue;
    const ids::Area home = state.holders.area[merchant.v];
    if (world.area_of_market[at->i()] != home) continue;
    for (ids::Holder purse : exchange::purses_of(state, merchant)) {
      if (coin_at(state, purse) <= 0 || state.holders.area[purse.v] == home) continue;
      auto changed = exchange::change_home_up_to(state, ctx, purse, merchant, kAll, kAll);
      if (!changed) return Unexpected{changed.error()};
    }
  }
  for (ids::Area area : areas) SIM_CHECK(chengti(world, state, ctx, area));
  return {};
}

}  // namespace sim::money_areas::paper
