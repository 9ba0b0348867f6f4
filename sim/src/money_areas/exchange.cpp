#include "money_areas/exchange.hpp"

#include <algorithm>
#include <cmath>

#include "core/num.hpp"
#include "js.hpp"
#include "ledger.hpp"
#include "money_areas/arith.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::money_areas::exchange {

namespace {

AreaMoney& pool_record(state::State& state, ids::Area area) {
  AreaMoney* a = state.money.area(area);
  if (!a) fatal("an area with an exchange");
  return *a;
}

// One trade's receipt and payment for a wanted receipt `w`, with the pool's out-reserve
// capped at `cap` and the yield share `m`.
struct Take {
  double receipt = 0;
  double payment = 0;
};

Take take(double w, double m, double cap, double r_in, double r_out) {
  const double t = min_keep_nan(w / m, cap);
  const double receipt = t < cap ? w : std::floor(m * t);
  if (!(receipt > 0)) return {};
  return {receipt, std::ceil(r_in * r_out / (r_out - t) - r_in)};
}

}  // namespace

Result<Sides> sides(const state::State& state, ids::Area from, ids::Area to) {
  if ((from.v == 0) == (to.v == 0))
    return err("the exchange changes copper for another area's coin, not area {} for {}", from.v,
               to.v);
  const ids::Area area = from.v == 0 ? to : from;
  const AreaMoney* a = state.money.area(area);
  const AreaRows* rows = state.money.rows_of(area);
  if (!a || !rows || rows->exchange_purse.v >= state.holders.size())
    return err("area {} has no exchange", area.v);
  return Sides{static_cast<double>(a->copper_reserve),
               static_cast<double>(state.holders.coin[rows->exchange_purse.v]),
               rows->exchange_purse, area, from.v == 0};
}

double price(const state::State& state, ids::Area area) {
  const AreaMoney* a = state.money.area(area);
  const AreaRows* rows = state.money.rows_of(area);
  if (!a || !rows || a->copper_reserve <= 0 || rows->exchange_purse.v >= state.holders.size())
    return 1;
  return static_cast<double>(state.holders.coin[rows->exchange_purse.v]) /
         static_cast<double>(a->copper_reserve);
}

double quote(const state::State& state, ids::Area from, ids::Area to, double x) {
  if (from == to) return x;
  if (!(x > 0)) return 0;
  auto s = sides(state, from, to);
  if (!s) return 0;
  const double r_in = s->r_in();
  const double r_out = s->r_out();
  double out = r_out - r_in * r_out / (r_in + x);
  out = min_keep_nan(out, r_out * state.money.max_take);
  return std::floor((1 - state.money.fee) * out);
}

double value(const state::State& state, ids::Area a, ids::Area b) {
  if (a == b) return 1;
  const double f = state.money.fee;
  const double v = a.v == 0 ? 1.0 : (1 - f) / price(state, a);
  return b.v == 0 ? v : (1 - f) * v * price(state, b);
}

double surcharge_of(const state::State& state, ids::Area area, std::optional<ids::Holder> payer,
                    std::optional<ids::Holder> payee) {
  std::optional<ids::HouseIx> house;
  if (payer) house = house_of(state, *payer);
  if (!house && payee) house = house_of(state, *payee);
  const AreaMoney* a = state.money.area(area);
  if (!house || !a) return 0;
  auto it = a->surcharges.find(*house);
  if (it == a->surcharges.end() || !(static_cast<double>(state.day) < it->second.until_day))
    return 0;
  return it->second.extra;
}

double effective_fee(const state::State& state, ids::Area area, std::optional<ids::Holder> payer,
                     std::optional<ids::Holder> payee) {
  return state.money.fee + surcharge_of(state, area, payer, payee);
}

double band_net(double out, double in, double fee, double max_take, double factor) {
  const double cap = max_take * out;
  const double m = 1 - fee;
  const double r = std::floor(m * cap);
  if (std::isnan(r) || r < 1) return 0;
  if (out < in * factor) return 0;
  auto feasible = [&](std::int64_t w) {
    const auto wd = static_cast<double>(w);
    const Take t = take(wd, m, cap, in, out);
    const double got = std::max(t.receipt, 0.0);
    return got >= wd && out - got >= (t.payment + in) * factor;
  };
  std::int64_t lo = 0;
  std::int64_t hi = sat_i64(r);
  while (lo < hi) {
    const std::int64_t mid = lo + (hi - lo) / 2 + 1;
    if (feasible(mid))
      lo = mid;
    else
      hi = mid - 1;
  }
  return std::min(r, static_cast<double>(lo) + 1);
}

double band_room(const state::State& state, ids::Area area, bool copper_in, double fee) {
  auto s = copper_in ? sides(state, ids::Area{0}, area) : sides(state, area, ids::Area{0});
  if (!s || area.v == 0) return 0;
  const double b = state.money.band;
  const double mt = state.money.max_take;
  return copper_in ? band_net(s->coin, s->copper, fee, mt, 1 - b)
                   : band_net(s->copper, s->coin, fee, mt, 1 / (1 + b));
}

Result<std::int64_t> settle(state::State& state, Ctx& ctx, const Sides& s, ids::Holder payer,
                            ids::Holder payee, std::int64_t in, std::int64_t out,
                            ledger::Kind kind) {
  const ids::Holder exchange = state.money.exchange_holder;
  const auto wen = [](std::int64_t x) { return static_cast<double>(x); };
  if (s.copper_in) {
    SIM_TRY(std::int64_t paid, ledger::pay_with(state, ctx, payer, exchange, kind, wen(in), false));
    AreaMoney& a = pool_record(state, s.area);
    a.copper_reserve = add_wrapping(a.copper_reserve, paid);
    return ledger::pay_with(state, ctx, s.purse, payee, kind, wen(out), false);
  }
  SIM_CHECK(ledger::pay_with(state, ctx, payer, s.purse, kind, wen(in), false));
  SIM_TRY(std::int64_t paid, ledger::pay_with(state, ctx, exchange, payee, kind, wen(out), false));
  AreaMoney& a = pool_record(state, s.area);
  a.copper_reserve = sub_wrapping(a.copper_reserve, paid);
  return paid;
}

Result<std::int64_t> swap_in(state::State& state, Ctx& ctx, ids::Holder payer,
                             ids::Holder payee, ledger::Kind kind, double x) {
  const std::int64_t a = js::round_wen(x);
  if (a <= 0) return std::int64_t{0};
  const auto& table = state.holders;
  SIM_TRY(Sides s, sides(state, table.area[payer.v], table.area[payee.v]));
  const double fee = effective_fee(state, s.area, payer, payee);
  const SwapMove m = swap_move(s, fee, state.money.max_take, a);
  return settle(state, ctx, s, payer, payee, m.pay, m.get, kind);
}

SwapMove swap_move(const Sides& s, double fee, double max_take, std::int64_t a) {
  const double r_in = s.r_in();
  const double r_out = s.r_out();
  const auto ad = static_cast<double>(a);
  const double out = r_out - r_in * r_out / (r_in + ad);
  const double cap = max_take * r_out;
  SwapMove m;
  // A fee of 1 or more yields nothing; the yield never turns into a payment back.
  if (out <= cap) {
    m.pay = a;
    m.get = std::max<std::int64_t>(sat_i64(std::floor((1 - fee) * out)), 0);
  } else {
    m.get = sat_i64(std::floor((1 - fee) * cap));
    if (m.get > 0) m.pay = std::min(a, sat_i64(std::ceil(r_in * r_out / (r_out - cap) - r_in)));
    else m.get = 0;
  }
  return m;
}

Result<std::int64_t> swap_for_out(state::State& state, Ctx& ctx, ids::Holder payer,
                                  ids::Holder payee, ledger::Kind kind, double want) {
  if (std::isnan(want) || std::floor(want) <= 0) return std::int64_t{0};
  const double w = std::floor(want);
  const auto& table = state.holders;
  SIM_TRY(Sides s, sides(state, table.area[payer.v], table.area[payee.v]));
  const double m = 1 - effective_fee(state, s.area, payer, payee);
  if (!(m > 0)) return std::int64_t{0};
  const double r_in = s.r_in();
  const double r_out = s.r_out();
  const double cap = state.money.max_take * r_out;
  const std::int64_t coin = table.coin[payer.v];
  const double have = coin < 1 ? 0.0 : static_cast<double>(coin);
  Take t = take(w, m, cap, r_in, r_out);
  if (t.payment > have) {
    std::int64_t lo = 0;
    std::int64_t hi = sat_i64(t.receipt);
    while (lo < hi) {
      const std::int64_t mid = lo + (hi - lo) / 2 + 1;
      if (take(static_cast<double>(mid), m, cap, r_in, r_out).payment <= have)
        lo = mid;
      else
        hi = mid - 1;
    }
    t = take(static_cast<double>(lo), m, cap, r_in, r_out);
  }
  if (!(t.receipt > 0)) return std::int64_t{0};
  return settle(state, ctx, s, payer, payee, sat_i64(t.payment), sat_i64(t.receipt), kind);
}

Result<std::int64_t> change_home_up_to(state::State& state, Ctx& ctx, ids::Holder from,
                                       ids::Holder to, std::int64_t most_in,
                                       std::int64_t most_out) {
  if (most_out <= 0) return std::int64_t{0};
  const auto& table = state.holders;
  const std::int64_t a = std::min(most_in, table.coin[from.v]);
  if (a <= 0) return std::int64_t{0};
  SIM_TRY(Sides s, sides(state, table.area[from.v], table.area[to.v]));
  const double fee = effective_fee(state, s.area, from, to);
  const double b = state.money.band;
  const double r_in = s.r_in();
  const double r_out = s.r_out();
  const double mt = state.money.max_take;
  const double net = std::min(band_net(r_out, r_in, fee, mt, s.copper_in ? 1 - b : 1 / (1 + b)),
                              static_cast<double>(most_out));
  const double e =
      min_keep_nan(r_out - r_in * r_out / (r_in + static_cast<double>(a)), mt * r_out);
  if (std::floor((1 - fee) * e) <= net)
    return swap_in(state, ctx, from, to, ledger::Kind::Exchange, static_cast<double>(a));
  return swap_for_out(state, ctx, from, to, ledger::Kind::Exchange, net);
}

Result<std::int64_t> pay_towns(const world::World& world, state::State& state, Ctx& ctx,
                               ids::Holder from, ids::Area area, double x) {
  if (!(x >= 1)) return std::int64_t{0};
  const holders::HolderLayout& layout = world.holder_layout;
  const std::size_t town = world.roles.town;
  const std::size_t provinces = std::min<std::size_t>(
      {world.province_count, world.area_of_market.size(), layout.markets});
  std::vector<std::size_t> towns;
  std::vector<double> weights;
  for (std::size_t m = 0; m < provinces; ++m) {
    if (world.area_of_market[m] != area) continue;
    towns.push_back(m);
    // The population's figures stand at their opening values until people move.
    const std::size_t cell = m * world.class_count + town;
    const double people = cell < world.class_people.size() ? world.class_people[cell] : 0.0;
    weights.push_back(people > 0 ? people : 0.0);
  }
  const std::vector<std::int64_t> shares = ledger::distribute(sat_i64(x), weights);
  std::int64_t total = 0;
  for (std::size_t i = 0; i < towns.size(); ++i) {
    if (shares[i] < 1 || town >= layout.classes) continue;
    const ids::Holder payee{static_cast<std::uint32_t>(layout.class_base + towns[i] * layout.classes + town)};
    SIM_TRY(std::int64_t paid, ledger::pay_with(state, ctx, from, payee, ledger::Kind::Exchange,
                                                static_cast<double>(shares[i]), false));
    total = add_wrapping(total, paid);
  }
  return total;
}

Result<std::pair<std::int64_t, std::int64_t>> changers_month(const world::World& world,
                                                             state::State& state, Ctx& ctx,
                                                             ids::Area area, double depth) {
  using Paid = std::pair<std::int64_t, std::int64_t>;
  const AreaMoney* a = state.money.area(area);
  const AreaRows* rows = state.money.rows_of(area);
  if (!a || !rows) return Paid{0, 0};
  const auto rc = static_cast<double>(a->copper_reserve);
  const auto ra = static_cast<double>(state.holders.coin[rows->exchange_purse.v]);
  if (!(depth > 0) || !(rc > 0) || !(ra > 0) || !(depth * depth < rc * ra)) return Paid{0, 0};
  const double s = 1 - depth / std::sqrt(rc * ra);
  const ids::Holder purse = rows->exchange_purse;
  SIM_TRY(std::int64_t coin, pay_towns(world, state, ctx, purse, area, std::floor(ra * s)));
  SIM_TRY(std::int64_t copper, pay_towns(world, state, ctx, state.money.exchange_holder,
                                         ids::Area{0}, std::floor(rc * s)));
  AreaMoney& rec = pool_record(state, area);
  rec.copper_reserve = sub_wrapping(rec.copper_reserve, copper);
  return Paid{coin, copper};
}

}  // namespace sim::money_areas::exchange
