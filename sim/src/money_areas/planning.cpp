#include <algorithm>
#include <cmath>

#include "core/num.hpp"
#include "js.hpp"
#include "ledger.hpp"
#include "money_areas/arith.hpp"
#include "money_areas/exchange.hpp"
#include "state.hpp"

namespace sim::money_areas::exchange {

namespace {

struct Pocket {
  ids::Area area;
  std::int64_t coin = 0;
};

// The pools a plan reads and moves: a caller's snapshot, or the state's own pools seen
// through a short list of the entries the plan has moved, so that planning on a fresh
// copy copies nothing.
class PlanPools {
 public:
  PlanPools(const state::State& state, PaymentPools* snapshot) : state_(state), snap_(snapshot) {}

  std::optional<Pool> get(ids::Area a) const {
    if (snap_) {
      if (a.v >= snap_->pools.size()) return std::nullopt;
      return snap_->pools[a.v];
    }
    if (a.v >= state_.money.areas.size()) return std::nullopt;
    for (std::size_t i = 0; i < moved_.size(); ++i)
      if (moved_[i].first == a) return moved_[i].second;
    return fresh(state_, a);
  }
  void set(ids::Area a, Pool p) {
    if (snap_) {
      snap_->pools[a.v] = p;
      return;
    }
    for (std::size_t i = 0; i < moved_.size(); ++i)
      if (moved_[i].first == a) {
        moved_[i].second = p;
        return;
      }
    moved_.push_back({a, p});
  }

  static Pool fresh(const state::State& state, ids::Area a) {
    const AreaMoney* m = state.money.area(a);
    const AreaRows* rows = state.money.rows_of(a);
    if (!m || !rows || rows->exchange_purse.v >= state.holders.size()) return {};
    return {static_cast<double>(m->copper_reserve),
            static_cast<double>(state.holders.coin[rows->exchange_purse.v])};
  }

 private:
  const state::State& state_;
  PaymentPools* snap_;
  InlineVec<std::pair<ids::Area, Pool>, 4> moved_;
};

bool plan(const state::State& state, ids::Holder holder, std::span<const Payment> payments,
          PlanPools& pools) {
  if (payments.empty()) return true;
  const auto& table = state.holders;
  const ids::Area own = table.area[holder.v];
  InlineVec<Pocket, 8> pockets;
  pockets.push_back({own, table.coin[holder.v]});
  const PurseList purses = purse_list(state, holder);
  for (std::size_t i = 0; i < purses.size(); ++i) {
    const ids::Holder p = purses[i];
    if (p.v < table.size()) pockets.push_back({table.area[p.v], table.coin[p.v]});
  }
  const bool merchant = holder_class(state, holder) == HolderClass::Merchant;
  const bool banded = band_limited(state, holder);
  const double f = state.money.fee;
  const double max_take = state.money.max_take;
  const double band = state.money.band;

  for (const Payment& pay : payments) {
    const std::int64_t g = pay.amount;
    if (g <= 0) continue;
    const ids::Area j_area = pay.area;
    std::size_t j = pockets.size();
    for (std::size_t i = 0; i < pockets.size(); ++i)
      if (pockets[i].area == j_area) {
        j = i;
        break;
      }
    if (j == pockets.size()) pockets.push_back({j_area, 0});

    if (j_area != own && merchant && pockets[j].coin < g) {
      double need = static_cast<double>(g) - static_cast<double>(std::max<std::int64_t>(pockets[j].coin, 0));
      for (std::size_t k = 0; k < pockets.size(); ++k) {
        Pocket& src = pockets[k];
        if (src.area == j_area || src.coin <= 0) continue;
        if (j_area.v != 0 && src.area.v != 0) return false;
        const ids::Area pool_area = j_area.v != 0 ? j_area : src.area;
        const auto found = pools.get(pool_area);
        if (!found || !(found->copper > 0) || !(found->coin > 0)) return false;
        Pool pool = *found;
        const bool copper_in = j_area.v != 0;
        const double price = pool.coin / pool.copper;
        const double rate = copper_in ? price * (1 - f) : (1 - f) / price;
        const double y = effective_fee(state, pool_area, holder, std::nullopt);
        if (!(y < 1)) continue;  // a fee of 1 or more changes nothing
        const double x_in = copper_in ? pool.copper : pool.coin;
        const double w_out = copper_in ? pool.coin : pool.copper;
        double most = (1 - (y - f)) * rate * static_cast<double>(src.coin) * 0.999;
        if (banded)
          most = min_keep_nan(most, band_net(w_out, x_in, y, max_take,
                                             copper_in ? 1 - band : 1 / (1 + band)));
        const double want = std::floor(std::isnan(need) ? most : min_keep_nan(most, need));
        const double cap = max_take * w_out;
        const double t = min_keep_nan(want / (1 - y), cap);
        double received = t < cap ? want : std::floor((1 - y) * t);
        double paid = 0;
        if (received > 0) {
          paid = std::ceil(pool.copper * pool.coin / (w_out - t) - x_in);
          if (paid > static_cast<double>(src.coin)) return false;
        } else {
          received = 0;
        }
        src.coin = sub_wrapping(src.coin, js::round_wen(paid));
        pockets[j].coin = add_wrapping(pockets[j].coin, js::round_wen(received));
        if (copper_in) {
          pool.copper += paid;
          pool.coin -= received;
        } else {
          pool.copper -= received;
          pool.coin += paid;
        }
        pools.set(pool_area, pool);
        need -= received;
        if (need <= 0) break;
      }
    }
    if (pockets[j].coin < g) return false;
    pockets[j].coin -= g;
  }
  return true;
}

bool plan_fresh(const state::State& state, ids::Holder holder, std::span<const Payment> payments) {
  PlanPools pools(state, nullptr);
  return plan(state, holder, payments, pools);
}

}  // namespace

PaymentPools PaymentPools::of(const state::State& state) {
  PaymentPools out;
  out.pools.reserve(state.money.areas.size());
  for (std::size_t a = 0; a < state.money.areas.size(); ++a)
    out.pools.push_back(PlanPools::fresh(state, ids::Area{static_cast<std::uint8_t>(a)}));
  return out;
}

bool PaymentPools::try_bill(const state::State& state, ids::Holder holder,
                            std::span<const Payment> bill) {
  PaymentPools copy = *this;
  if (!quote_payments(state, holder, bill, copy)) return false;
  *this = std::move(copy);
  return true;
}

bool quote_payments(const state::State& state, ids::Holder holder,
                    std::span<const Payment> payments, PaymentPools& pools) {
  PlanPools view(state, &pools);
  return plan(state, holder, payments, view);
}

bool can_pay_sequence(const state::State& state, ids::Holder holder,
                      std::span<const Payment> payments) {
  return plan_fresh(state, holder, payments);
}

std::int64_t payable_in(const state::State& state, ids::Holder holder, ids::Area area, double x) {
  const std::int64_t n = std::max<std::int64_t>(js::round_wen(x), 0);
  const auto& table = state.holders;
  if (table.area[holder.v] == area)
    return std::min(std::max<std::int64_t>(table.coin[holder.v], 0), n);
  auto fits = [&](std::int64_t k) {
    const Payment one{area, k};
    return plan_fresh(state, holder, std::span<const Payment>(&one, 1));
  };
  if (fits(n)) return n;
  std::int64_t lo = 0;
  std::int64_t hi = n;
  while (lo < hi) {
    const std::int64_t mid = lo + (hi - lo) / 2 + 1;
    if (fits(mid))
      lo = mid;
    else
      hi = mid - 1;
  }
  return lo;
}

Status cover(state::State& state, Ctx& ctx, ids::Holder owner, ids::Holder purse, double x) {
  if (purse == owner || holder_class(state, owner) != HolderClass::Merchant) return {};
  const auto& table = state.holders;
  auto held = [&] { return std::max<std::int64_t>(table.coin[purse.v], 0); };
  if (js::round_wen(x) - held() <= 0) return {};
  const ids::Area c = table.area[purse.v];
  double shortfall = static_cast<double>(payable_in(state, owner, c, x) - held());
  if (shortfall <= 0) return {};
  const bool banded = band_limited(state, owner);
  const double f = state.money.fee;

  // Exchanges move coin between existing rows only, so the purse list stays as it is.
  const PurseList purses = purse_list(state, owner);
  for (std::size_t i = 0; i <= purses.size(); ++i) {
    const ids::Holder s = i == 0 ? owner : purses[i - 1];
    if (s == purse) continue;
    const ids::Area s_area = table.area[s.v];
    if (s_area == c || table.coin[s.v] <= 0) continue;
    // Exchange runs between copper and one other area: money in a third area waits.
    if (s_area.v != 0 && c.v != 0) continue;
    const ids::Area pool = c.v != 0 ? c : s_area;
    const double surcharge = surcharge_of(state, pool, s, purse);
    const double worth =
        (1 - surcharge) * value(state, s_area, c) * static_cast<double>(table.coin[s.v]) * 0.999;
    double want = min_keep_nan(worth, shortfall);
    if (banded) want = min_keep_nan(want, band_room(state, pool, c.v != 0, f + surcharge));
    SIM_TRY(std::int64_t got, swap_for_out(state, ctx, s, purse, ledger::Kind::Exchange, want));
    shortfall -= static_cast<double>(got);
    if (shortfall <= 0) break;
  }
  return {};
}

Result<std::int64_t> fund_payment(state::State& state, Ctx& ctx, ids::Holder holder,
                                  ids::Area area, double x) {
  const std::int64_t b = js::round_wen(x);
  if (b <= 0) return std::int64_t{0};
  if (auto purse = purse_in(state, holder, area)) {
    SIM_CHECK(cover(state, ctx, holder, *purse, static_cast<double>(b)));
    return std::min(std::max<std::int64_t>(state.holders.coin[purse->v], 0), b);
  }
  const auto& table = state.holders;
  if (table.kind[holder.v] == holders::HolderKind::KinPurse) {
    const auto has = static_cast<double>(std::max<std::int64_t>(table.coin[holder.v], 0));
    return std::min(sat_i64(quote(state, table.area[holder.v], area, has)), b);
  }
  return std::int64_t{0};
}

double purses_value(const state::State& state, ids::Holder holder) {
  const auto& table = state.holders;
  const PurseList list = purse_list(state, holder);
  double sum = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const ids::Holder p = list[i];
    sum += value(state, table.area[p.v], table.area[holder.v]) * static_cast<double>(table.coin[p.v]);
  }
  return sum;
}

}  // namespace sim::money_areas::exchange
