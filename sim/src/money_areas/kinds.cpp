#include "money_areas/kinds.hpp"

#include <algorithm>
#include <cmath>

#include <boost/json.hpp>

#include "core/num.hpp"
#include "js.hpp"
#include "json/read.hpp"
#include "ledger.hpp"
#include "money_areas.hpp"
#include "money_areas/arith.hpp"
#include "money_areas/claims.hpp"
#include "money_areas/exchange.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::money_areas::kinds {

namespace {

namespace ex = exchange;

// The game's houses keep no seat, branches, warehouses or convoys yet, so no house is
// present anywhere; share amounts are valued by the events' engine, which does not value
// them yet either.
class GameOutside final : public Outside {
 public:
  std::optional<ids::Holder> holder(const state::State& state,
                                    ids::HouseIx house) const override {
    const auto& t = state.holders;
    for (std::uint32_t r = 0; r < t.size(); ++r) {
      if (t.kind[r] != holders::HolderKind::House || t.record[r] != house.v) continue;
      if (std::find(t.free.begin(), t.free.end(), r) != t.free.end()) continue;
      return ids::Holder{r};
    }
    return std::nullopt;
  }
  bool present(const world::World&, const state::State&, ids::HouseIx, ids::Mkt) const override {
    return false;
  }
  double share_value(const world::World&, const state::State&, ids::HouseIx, const std::string&,
                     const Bindings&) const override {
    return 0;
  }
};

// The area a changers' fee falls on: the bound one, else area 1.
std::optional<ids::Area> fee_area(const world::World& world, const Bindings& bindings) {
  if (bindings.area) return bindings.area;
  if (world.area_count() >= 2) return ids::Area{1};
  return std::nullopt;
}

bool within(double x, const AreaBounds& b) {
  return (!b.above || x > *b.above) && (!b.below || x < *b.below);
}

Bindings bound(Bindings b, ids::Area area) {
  b.area = area;
  return b;
}

std::int64_t coin_of(const state::State& state, ids::Holder h) {
  return state.holders.coin[h.v];
}

// The coin of the house's purse in the area; 0 without one.
std::int64_t purse_coin(const state::State& state, ids::HouseIx house, ids::Area area,
                        const Outside& out) {
  const auto h = out.holder(state, house);
  if (!h) return 0;
  const auto p = ex::find_purse(state, *h, area);
  return p ? coin_of(state, *p) : 0;
}

// Copper per coin of the area at its pool; 1 for copper, without a pool or copper in it.
double copper_value(const state::State& state, ids::Area a) {
  if (a.v == 0) return 1;
  const AreaMoney* m = state.money.area(a);
  const AreaRows* rows = state.money.rows_of(a);
  if (!m || !rows || m->copper_reserve <= 0) return 1;
  return static_cast<double>(m->copper_reserve) /
         static_cast<double>(coin_of(state, rows->exchange_purse));
}

// Whether the holder has, or may open, a purse in the area (`purse_in` without opening).
bool purse_reachable(const state::State& state, ids::Holder h, ids::Area area) {
  if (state.holders.area[h.v] == area || ex::find_purse(state, h, area)) return true;
  return ex::holder_class(state, h) == ex::HolderClass::Merchant;
}

// What `swap_in` of `x` from the payer's area into the other would hand out, worked out
// before any coin moves.
Result<std::int64_t> swap_yield(const state::State& state, ids::Holder payer, ids::Area from,
                                ids::Area to, double x) {
  const std::int64_t a = js::round_wen(x);
  if (a <= 0) return std::int64_t{0};
  SIM_TRY(ex::Sides s, ex::sides(state, from, to));
  const double fee = ex::effective_fee(state, s.area, payer, payer);
  return ex::swap_move(s, fee, state.money.max_take, a).get;
}

}  // namespace

// ---- arguments ----

Status Amount::read_json(json::In& in, Amount& out) {
  SIM_TRY(json::Kind k, in.peek());
  if (k == json::Kind::Number) {
    SIM_TRY(json::Number n, in.number());
    out.v = n.as_double();
    return {};
  }
  if (k == json::Kind::String) {
    SIM_TRY(std::string_view s, in.string());
    out.v = std::string(s);
    return {};
  }
  return in.error("data did not match any variant of untagged enum Amount");
}

template <class T>
Result<T> parse(const boost::json::value& v) {
  return json::from_value<T>(v);
}
template Result<AreaBounds> parse(const boost::json::value&);
template Result<Redeeming> parse(const boost::json::value&);
template Result<ExchangeArg> parse(const boost::json::value&);
template Result<ChangersFee> parse(const boost::json::value&);
template Result<AreaMintArg> parse(const boost::json::value&);
template Result<PaperBuy> parse(const boost::json::value&);
template Result<PaperIssue> parse(const boost::json::value&);
template Result<PaperSwap> parse(const boost::json::value&);
template Result<PaperRepudiate> parse(const boost::json::value&);
template Result<ExchangeOrder> parse(const boost::json::value&);

const Outside& game() {
  static const GameOutside table;
  return table;
}

// ---- shared steps ----

std::optional<ids::Area> resolve_area(const world::World& world, const state::State& state,
                                      const std::optional<std::string>& id) {
  std::optional<ids::Area> a;
  if (!id) {
    if (world.area_count() >= 2) a = ids::Area{1};
  } else {
    const std::size_t n = std::min(world.area_ids.size(), world.area_count());
    for (std::size_t i = 0; i < n; ++i) {
      if (world.area_ids[i] != *id) continue;
      if (i > 0) a = ids::Area{static_cast<std::uint8_t>(i)};
      break;
    }
  }
  if (!a || !state.money.area(*a)) return std::nullopt;
  return a;
}


std::optional<ids::Mkt> present_in(const world::World& world, const state::State& state,
                                   ids::HouseIx house, ids::Area area, const Outside& out) {
  const std::size_t n =
      std::min<std::size_t>(world.province_count, world.area_of_market.size());
  for (std::size_t m = 0; m < n; ++m) {
    if (world.area_of_market[m] != area) continue;
    const ids::Mkt market{static_cast<std::uint16_t>(m)};
    if (out.present(world, state, house, market)) return market;
  }
  return std::nullopt;
}

bool can_exchange(const world::World& world, const state::State& state, ids::HouseIx house,
                  ids::Area area, const Outside& out) {
  return present_in(world, state, house, area, out).has_value();
}

std::optional<Leg> exchange_leg(const world::World& world, const state::State& state,
                                ids::HouseIx house, const ExchangeArg& arg,
                                const Bindings& bindings, const Outside& out) {
  const std::size_t n = std::min(world.area_ids.size(), world.area_count());
  const auto found = std::find(world.area_ids.begin(), world.area_ids.begin() + static_cast<std::ptrdiff_t>(n), arg.to);
  if (found == world.area_ids.begin() + static_cast<std::ptrdiff_t>(n)) return std::nullopt;
  const ids::Area to{static_cast<std::uint8_t>(found - world.area_ids.begin())};
  ids::Area from{0};
  if (to.v == 0) {
    if (bindings.area && bindings.area->v != 0)
      from = *bindings.area;
    else if (world.area_count() >= 2)
      from = ids::Area{1};
    else
      return std::nullopt;
  }
  if (from == to || !state.money.area(from.v == 0 ? to : from)) return std::nullopt;

  double c = 0;
  if (const auto h = out.holder(state, house)) {
    if (from.v != 0)
      c = static_cast<double>(purse_coin(state, house, from, out));
    else
      c = static_cast<double>(coin_of(state, *h));
  }
  const double have = std::max(c, 0.0);
  double e = 0;
  if (arg.amount) {
    if (const double* x = std::get_if<double>(&arg.amount->v))
      e = *x;
    else
      e = out.share_value(world, state, house, std::get<std::string>(arg.amount->v), bindings);
  } else {
    const double share = arg.share.value_or(1.0);
    e = std::isnan(share) ? share : have * std::min(1.0, std::max(share, 0.0));
  }
  const double d = std::floor(min_keep_nan(e, have));
  if (!(d > 0)) return std::nullopt;
  return Leg{from, to, d};
}

// ---- conditions ----

std::optional<Bindings> cond_purse(const world::World& world, const state::State& state,
                                   ids::HouseIx house, const AreaBounds& arg,
                                   const Bindings& bindings, const Outside& out) {
  const auto a = resolve_area(world, state, arg.area);
  if (!a) return std::nullopt;
  const auto x = static_cast<double>(purse_coin(state, house, *a, out));
  if (!within(x, arg)) return std::nullopt;
  return bound(bindings, *a);
}

std::optional<Bindings> cond_money_area(const world::World& world, const state::State& state,
                                        ids::HouseIx house, const AreaBounds& arg,
                                        const Bindings& bindings, const Outside& out) {
  const auto a = resolve_area(world, state, arg.area);
  if (!a) return std::nullopt;
  const auto market = present_in(world, state, house, *a, out);
  if (!market) return std::nullopt;
  Bindings b = bound(bindings, *a);
  if (!b.province) b.province = market;
  return b;
}

std::optional<Bindings> cond_exchange_rate(const world::World& world, const state::State& state,
                                           ids::HouseIx, const AreaBounds& arg,
                                           const Bindings& bindings) {
  const auto a = resolve_area(world, state, arg.area);
  if (!a || !within(ex::price(state, *a), arg)) return std::nullopt;
  return bound(bindings, *a);
}

std::optional<Bindings> cond_note_value(const world::World& world, const state::State& state,
                                        ids::HouseIx, const AreaBounds& arg,
                                        const Bindings& bindings) {
  const auto a = resolve_area(world, state, arg.area);
  if (!a) return std::nullopt;
  const AreaMoney& m = *state.money.area(*a);
  if (!m.paper_on() || !within(m.note_value, arg)) return std::nullopt;
  return bound(bindings, *a);
}

std::optional<Bindings> cond_redeeming(const world::World& world, const state::State& state,
                                       ids::HouseIx, const Redeeming& arg,
                                       const Bindings& bindings) {
  const auto a = resolve_area(world, state, arg.area);
  if (!a) return std::nullopt;
  const AreaMoney& m = *state.money.area(*a);
  if (!m.paper_on() || m.redeem != arg.on) return std::nullopt;
  return bound(bindings, *a);
}

// ---- effects ----

Status apply_exchange(const world::World& world, state::State& state, Act& act,
                      std::optional<ids::HouseIx> house, const ExchangeArg& arg,
                      const Bindings& bindings, const Outside& out) {
  if (!house) return {};
  const auto leg = exchange_leg(world, state, *house, arg, bindings, out);
  if (!leg) return {};
  const auto h = out.holder(state, *house);
  if (!h || !purse_reachable(state, *h, leg->from) || !purse_reachable(state, *h, leg->to))
    return err_text("the house's purse");
  const auto from = ex::purse_in(state, *h, leg->from);
  const auto to = ex::purse_in(state, *h, leg->to);
  if (!from || !to) return err_text("the house's purse");
  SIM_CHECK(ex::swap_in(state, act.pay, *from, *to, ledger::Kind::Exchange, leg->amount));
  return {};
}

Status apply_changers_fee(const world::World& world, state::State& state, Act&,
                          std::optional<ids::HouseIx> house, const ChangersFee& arg,
                          const Bindings& bindings) {
  if (!house) return {};
  const auto a = fee_area(world, bindings);
  AreaMoney* m = a ? state.money.area(*a) : nullptr;
  if (!m || !(arg.extra > 0) || !(arg.days > 0)) return {};
  m->surcharges[*house] = Surcharge{static_cast<double>(state.day) + arg.days, arg.extra};
  return {};
}

Status apply_area_mint(const world::World& world, state::State& state, Act& act,
                       std::optional<ids::HouseIx>, const AreaMintArg& arg, const Bindings&) {
  const auto a = resolve_area(world, state, arg.area);
  if (!a || !(arg.share_a_year >= 0)) return {};
  AreaMoney& m = *state.money.area(*a);
  const AreaCfg* row = act.money.row(*a);
  double c = 0;
  if (row && row->money) {
    const double parity = row->parity_or_one();
    c = m.scale * row->money->coin * 1000.0 / parity;
  }
  m.mint_a_year = js::round_wen(arg.share_a_year * c);
  return {};
}

Status apply_paper_issue(const world::World& world, state::State& state, Act&,
                         std::optional<ids::HouseIx>, const PaperIssue& arg, const Bindings&) {
  const auto a = resolve_area(world, state, arg.area);
  if (!a) return {};
  AreaMoney& m = *state.money.area(*a);
  if (!m.paper_on()) return {};
  if (arg.issue >= 0) m.term_issue = arg.issue;
  if (arg.northwest_ceiling && *arg.northwest_ceiling > 0) {
    const double face = *arg.northwest_ceiling * 1000.0 / parity(world, *a) * m.scale;
    state.paper_claims.northwest =
        claims::NorthwestAllotment{*a, m.next_term, js::round_wen(face)};
  }
  return {};
}

// ---- values ----

double value_exchange(const world::World& world, const state::State& state, const Act&,
                      ids::HouseIx house, const ExchangeArg& arg, const Bindings& bindings,
                      const Outside& out) {
  const auto leg = exchange_leg(world, state, house, arg, bindings, out);
  if (!leg) return 0;
  return ex::quote(state, leg->from, leg->to, leg->amount) * copper_value(state, leg->to) -
         leg->amount * copper_value(state, leg->from);
}

double value_changers_fee(const world::World& world, const state::State& state, const Act&,
                          ids::HouseIx house, const ChangersFee& arg, const Bindings& bindings,
                          const Outside& out) {
  const auto a = fee_area(world, bindings);
  if (!a || !state.money.area(*a) || !(arg.extra > 0)) return 0;
  const auto coin = static_cast<double>(std::max<std::int64_t>(purse_coin(state, house, *a, out), 0));
  return -arg.extra * coin * copper_value(state, *a);
}

// ---- freeze ----

ExchangeArg freeze_exchange(const world::World& world, const state::State& state,
                            ids::HouseIx house, const ExchangeArg& arg, const Bindings& bindings,
                            const Outside& out) {
  ExchangeArg frozen = arg;
  if (arg.amount && std::holds_alternative<std::string>(arg.amount->v))
    frozen.amount = Amount{out.share_value(world, state, house,
                                           std::get<std::string>(arg.amount->v), bindings)};
  return frozen;
}

// ---- the order ----

Result<orders::Outcome> exchange_order(const world::World& world, state::State& state, Act& act,
                                       ids::HouseIx house, const ExchangeOrder& order,
                                       bool automated, const Outside& out) {
  auto refuse = [](std::string reason) -> orders::Outcome {
    return orders::Refused{std::move(reason)};
  };
  const std::size_t n = world.area_count();
  if (order.from >= n || order.to >= n) return refuse("no such money area");
  if (order.from == order.to) return refuse("the same money");
  if (order.from != 0 && order.to != 0)
    return refuse("the exchange changes copper for another money");
  if (!(order.amount > 0)) return refuse("amount must be positive");
  const ids::Area from{static_cast<std::uint8_t>(order.from)};
  const ids::Area to{static_cast<std::uint8_t>(order.to)};
  const ids::Area other = from.v == 0 ? to : from;
  if (!state.money.area(other)) return refuse("no exchange for that money");
  if (!can_exchange(world, state, house, other, out)) {
    const std::string name = other.v < world.area_names.size() ? world.area_names[other.v].en
                                                               : std::string{};
    return refuse(fmt::format("the house must be present in a town of the {}", name));
  }

  // Everything that can refuse is settled before any purse is opened or coin moves, so
  // that a refused order leaves the game as it found it.
  const auto h = out.holder(state, house);
  if (!h || !purse_reachable(state, *h, from)) return err_text("the house's purse");
  const auto found =
      state.holders.area[h->v] == from ? std::optional<ids::Holder>(*h) : ex::find_purse(state, *h, from);
  const std::int64_t before = found ? coin_of(state, *found) : 0;
  if (before <= 0) {
    if (automated) return orders::Outcome{orders::Done{{}, "nothing left to change", 0}};
    return refuse("nothing to change");
  }
  const double a = std::min(order.amount, static_cast<double>(before));
  if (!purse_reachable(state, *h, to)) return err_text("the house's purse");
  SIM_TRY(std::int64_t yield, swap_yield(state, *found, from, to, a));
  if (yield <= 0) return refuse("the exchange has no coin to pay");

  const auto source = ex::purse_in(state, *h, from);
  const auto target = ex::purse_in(state, *h, to);
  if (!source || !target) return err_text("the house's purse");
  SIM_TRY(std::int64_t received,
          ex::swap_in(state, act.pay, *source, *target, ledger::Kind::Exchange, a));
  const std::int64_t left = before - coin_of(state, *source);
  const std::int64_t kept = js::round_wen(a) - left;
  std::string suffix;
  if (kept > 0) suffix = fmt::format("; the changer let out no more, {} kept in the purse", kept);
  return orders::Outcome{orders::Done{
      {}, fmt::format("changed {} for {} (account {}){}", left, received, act.money.unit, suffix),
      0}};
}

}  // namespace sim::money_areas::kinds
