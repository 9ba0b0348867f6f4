#include <algorithm>
#include <cmath>
#include <limits>

#include "core/num.hpp"
#include "house.hpp"
#include "ledger.hpp"
#include "money_areas.hpp"
#include "money_areas/arith.hpp"
#include "money_areas/exchange.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::money_areas::exchange {

namespace {

using holders::HolderKind;

// The slot of a fixed holder's purse in each area's rows.
std::size_t fixed_slot(HolderKind k) {
  switch (k) {
    case HolderKind::Treasury: return 3;
    case HolderKind::Vault: return 4;
    case HolderKind::Shop: return 5;
    case HolderKind::Changping: return 6;
    default: return 7;
  }
}

ids::Holder slot_of(const AreaRows& r, std::size_t slot) {
  switch (slot) {
    case 3: return r.treasury_purse;
    case 4: return r.vault_purse;
    case 5: return r.shop_purse;
    case 6: return r.changping_purse;
    default: return r.shiyi_purse;
  }
}

bool is_house_purse(const state::State& state, ids::Holder h, ids::HouseIx& house) {
  if (state.holders.kind[h.v] != HolderKind::Purse) return false;
  auto found = house_of(state, h);
  if (!found) return false;
  house = *found;
  return true;
}

}  // namespace

HolderClass holder_class(const state::State& state, ids::Holder h) {
  switch (state.holders.kind[h.v]) {
    case HolderKind::Treasury:
    case HolderKind::Vault:
    case HolderKind::Shop:
    case HolderKind::Changping:
    case HolderKind::Shiyi: return HolderClass::Fixed;
    case HolderKind::Agent:
    case HolderKind::Venture:
    case HolderKind::Trader:
    case HolderKind::House:
    case HolderKind::AgentPurse: return HolderClass::Merchant;
    default: return HolderClass::Other;
  }
}

bool band_limited(const state::State& state, ids::Holder h) {
  const HolderKind k = state.holders.kind[h.v];
  return k == HolderKind::Agent || k == HolderKind::Venture || k == HolderKind::Trader;
}

ids::Holder PurseList::operator[](std::size_t i) const {
  return list ? (*list)[i] : slot_of(rows[i], slot);
}

PurseList purse_list(const state::State& state, ids::Holder holder) {
  PurseList out;
  if (holder_class(state, holder) == HolderClass::Fixed) {
    out.rows = state.money.rows;
    out.slot = fixed_slot(state.holders.kind[holder.v]);
    return out;
  }
  auto it = state.money.purses.find(holder);
  if (it != state.money.purses.end()) out.list = &it->second;
  return out;
}

std::optional<ids::Holder> find_purse(const state::State& state, ids::Holder holder,
                                      ids::Area area) {
  if (holder_class(state, holder) == HolderClass::Fixed) {
    const AreaRows* rows = state.money.rows_of(area);
    if (!rows) return std::nullopt;
    return slot_of(*rows, fixed_slot(state.holders.kind[holder.v]));
  }
  auto it = state.money.purses.find(holder);
  if (it == state.money.purses.end()) return std::nullopt;
  for (ids::Holder p : it->second)
    if (p.v < state.holders.size() && state.holders.area[p.v] == area) return p;
  return std::nullopt;
}

std::optional<ids::Holder> purse_in(state::State& state, ids::Holder holder, ids::Area area) {
  auto& table = state.holders;
  if (table.area[holder.v] == area) return holder;
  const HolderClass c = holder_class(state, holder);
  if (c == HolderClass::Other) return std::nullopt;
  if (auto p = find_purse(state, holder, area)) return p;
  if (c == HolderClass::Fixed) return std::nullopt;
  const ids::Holder p = table.alloc(HolderKind::Purse, area, holder.v, table.record[holder.v]);
  state.money.purses[holder].push_back(p);
  return p;
}

std::vector<ids::Holder> purses_of(const state::State& state, ids::Holder holder) {
  const PurseList list = purse_list(state, holder);
  std::vector<ids::Holder> out;
  out.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) out.push_back(list[i]);
  return out;
}

std::optional<ids::HouseIx> house_of(const state::State& state, ids::Holder holder) {
  const auto& table = state.holders;
  auto house = [&](std::uint32_t row) {
    return ids::HouseIx{static_cast<std::uint16_t>(table.record[row])};
  };
  if (table.kind[holder.v] == HolderKind::House) return house(holder.v);
  if (table.kind[holder.v] != HolderKind::Purse) return std::nullopt;
  const std::uint32_t owner = table.owner[holder.v];
  if (owner == holder.v || owner >= table.size() || table.kind[owner] != HolderKind::House)
    return std::nullopt;
  return house(owner);
}

std::int64_t funds(const state::State& state, ids::Holder holder) {
  const auto& coin = state.holders.coin;
  std::int64_t sum = coin[holder.v];
  const PurseList list = purse_list(state, holder);
  for (std::size_t i = 0; i < list.size(); ++i) sum = add_wrapping(sum, coin[list[i].v]);
  return sum;
}

double funds_at(const world::World& world, const state::State& state, ids::Holder holder,
                ids::Mkt market) {
  const auto& table = state.holders;
  const ids::Area here =
      market.v < world.area_of_market.size() ? world.area_of_market[market.v] : ids::Area{0};
  const PurseList list = purse_list(state, holder);
  if (list.size() == 0 && table.area[holder.v] == here)
    return static_cast<double>(table.coin[holder.v]);
  auto worth = [&](ids::Holder h) {
    const std::int64_t c = table.coin[h.v];
    if (table.area[h.v] == here) return static_cast<double>(c);
    return value(state, table.area[h.v], here) * static_cast<double>(std::max<std::int64_t>(c, 0)) *
           0.99;
  };
  double sum = worth(holder);
  for (std::size_t i = 0; i < list.size(); ++i) sum += worth(list[i]);
  return sum;
}

double home_worth(const world::World& world, const state::State& state, ids::Holder holder,
                  ids::Area away, double planned, double extra) {
  const auto& table = state.holders;
  const ids::Area home = table.area[holder.v];
  if (away == home) return 1;
  const auto purse = find_purse(state, holder, away);
  if (!purse) return 1;
  const auto c = static_cast<double>(table.coin[purse->v]);
  if (!(c > 0)) return 1;
  const bool home_copper = home.v == 0;
  const ids::Area pool = home_copper ? away : home;
  const double v = home_copper ? (1 - state.money.fee) / price(state, away) : value(state, away, home);
  if (!state.money.area(pool)) return 1;
  const double w = c * v;
  if (!(w > 0)) return 1;
  const double fee = effective_fee(state, pool, *purse, holder);
  const double room = band_room(state, pool, !home_copper, fee);
  const double note = paper::chengti_can(world, state, pool, !home_copper);
  const double share = (at_least_zero(extra) + note + room - v * at_least_zero(planned)) / w;
  if (std::isnan(share)) return share;
  return std::clamp(share, 0.0, 1.0);
}

Result<std::int64_t> cross(state::State& state, Ctx& ctx, ids::Holder payer, ids::Holder payee,
                           std::int64_t wen, double amount, ledger::Kind kind) {
  // A negative amount is the same payment the other way.
  if (wen < 0) {
    const std::int64_t back = wen == std::numeric_limits<std::int64_t>::min()
                                  ? std::numeric_limits<std::int64_t>::max()
                                  : -wen;
    SIM_TRY(std::int64_t paid, cross(state, ctx, payee, payer, back, -amount, kind));
    return -paid;
  }
  auto& table = state.holders;
  using K = ledger::Kind;
  const auto n = static_cast<double>(wen);
  if ((kind == K::Tax || kind == K::Services || kind == K::Land) &&
      table.kind[payer.v] == HolderKind::KinPurse)
    return swap_for_out(state, ctx, payer, payee, kind, n);
  if (table.kind[payer.v] == HolderKind::Treasury && kind == K::StatePay) return std::int64_t{0};
  const HolderClass payer_class = holder_class(state, payer);
  if (payer_class != HolderClass::Other) {
    const auto purse = purse_in(state, payer, table.area[payee.v]);
    if (!purse) return err_text("a purse for the crossing");
    if (payer_class == HolderClass::Merchant) {
      SIM_CHECK(cover(state, ctx, payer, *purse, n));
      return ledger::pay_with(state, ctx, *purse, payee, kind, n, false);
    }
    const std::int64_t has = std::max<std::int64_t>(table.coin[purse->v], 0);
    return ledger::pay_with(state, ctx, *purse, payee, kind,
                            static_cast<double>(std::min(wen, has)), false);
  }
  if (holder_class(state, payee) != HolderClass::Other) {
    const auto purse = purse_in(state, payee, table.area[payer.v]);
    if (!purse) return err_text("a purse for the crossing");
    return ledger::pay_with(state, ctx, payer, *purse, kind, n, false);
  }
  return swap_in(state, ctx, payer, payee, kind, n);
}

Result<std::int64_t> pay_through(state::State& state, Ctx& ctx, ids::Holder owner,
                                 ids::Holder purse, double x, ids::Holder payee,
                                 ledger::Kind kind) {
  if (purse != owner) {
    if (holder_class(state, owner) == HolderClass::Merchant) {
      SIM_CHECK(cover(state, ctx, owner, purse, x));
    } else {
      const std::int64_t has = std::max<std::int64_t>(state.holders.coin[purse.v], 0);
      x = min_keep_nan(x, static_cast<double>(has));
    }
  }
  return ledger::pay_with(state, ctx, purse, payee, kind, x, false);
}

std::vector<std::int64_t> waiting_home(const world::World& world, const state::State& state,
                                       const WaitMarket& wait_market) {
  const std::size_t n = std::max<std::size_t>(world.area_count(), 1);
  std::vector<std::int64_t> table(n * n, 0);
  if (other_areas(state).empty()) return table;
  const auto& t = state.holders;
  for (const auto& [holder, list] : state.money.purses) {
    if (!band_limited(state, holder)) continue;
    const ids::Area home = t.area[holder.v];
    const std::optional<ids::Mkt> at = wait_market(holder);
    if (!at || at->v >= world.area_of_market.size() || world.area_of_market[at->v] != home ||
        home.v >= n)
      continue;
    for (ids::Holder p : list) {
      const ids::Area away = t.area[p.v];
      if (away == home || away.v >= n) continue;
      std::int64_t& cell = table[home.v * n + away.v];
      cell = add_wrapping(cell, std::max<std::int64_t>(t.coin[p.v], 0));
    }
  }
  return table;
}

Status release_purses(state::State& state, ids::Holder holder) {
  auto it = state.money.purses.find(holder);
  if (it == state.money.purses.end()) return {};
  for (ids::Holder p : it->second) {
    const std::int64_t c = p.v < state.holders.size() ? state.holders.coin[p.v] : 0;
    if (c != 0) return err("holder {}'s purse {} released with {} coin", holder.v, p.v, c);
  }
  const std::vector<ids::Holder> list = std::move(it->second);
  state.money.purses.erase(it);
  for (ids::Holder p : list) SIM_CHECK(state.holders.release(p));
  return {};
}

bool state_account(const state::State& state, ids::Holder holder) {
  const auto& table = state.holders;
  const HolderKind k = table.kind[holder.v];
  if (k == HolderKind::Office) return table.area[holder.v].v != 0;
  if (k != HolderKind::Purse) return false;
  const std::uint32_t owner = table.owner[holder.v];
  return owner < table.size() && table.kind[owner] == HolderKind::Treasury;
}

void on_pay(state::State& state, std::optional<ids::Holder> payer,
            std::optional<ids::Holder> payee, std::int64_t amount, ledger::Kind kind) {
  ids::HouseIx house;
  // The houses' books file exchange legs under their exchange purpose; every other
  // payment of a house's purse also counts as the house's spending in the purse's area.
  if (payer && is_house_purse(state, *payer, house)) {
    house::on_pay(state, house, payee, kind, amount, house::Direction::Out);
    if (kind != ledger::Kind::Exchange)
      if (AreaMoney* a = state.money.area(state.holders.area[payer->v]))
        a->house_spending[house] = add_wrapping(a->house_spending[house], amount);
  }
  if (payee && is_house_purse(state, *payee, house))
    house::on_pay(state, house, payer, kind, amount, house::Direction::In);
  if (kind == ledger::Kind::Exchange || kind == ledger::Kind::Mint ||
      kind == ledger::Kind::Paper || !payee)
    return;
  if (payer && state_account(state, *payer)) return;
  if (state.holders.area[payee->v].v == 0 || !state_account(state, *payee)) return;
  if (AreaMoney* a = state.money.area(state.holders.area[payee->v]))
    a->state_takings = add_wrapping(a->state_takings, amount);
}

}  // namespace sim::money_areas::exchange
