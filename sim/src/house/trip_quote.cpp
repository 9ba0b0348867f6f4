#include "house/trip_quote.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include <boost/json.hpp>

#include "agency/accounting.hpp"
#include "bargain/terms.hpp"
#include "border/visit.hpp"
#include "boundary/views/bargaining.hpp"
#include "derived.hpp"
#include "ending.hpp"
#include "grain_orders.hpp"
#include "house/payments.hpp"
#include "house/trade.hpp"
#include "js.hpp"
#include "ledger.hpp"
#include "market/trade.hpp"
#include "merchants/trip_keep.hpp"
#include "money_areas/exchange.hpp"
#include "movement/depart.hpp"
#include "movement/travel.hpp"
#include "orders/parse.hpp"
#include "people/regard/refusing.hpp"
#include "polities/house_trade.hpp"
#include "polities/resident.hpp"
#include "polities/resident_roads.hpp"
#include "sea/storms/quote.hpp"
#include "state.hpp"
#include "trading_party.hpp"
#include "trading_party/house_rate.hpp"
#include "unlawful/seized.hpp"
#include "world.hpp"

namespace sim::house::quote {

namespace {

constexpr int kHalvings = 30;

bool home_place(const world::World& world, ids::Mkt m) {
  const std::size_t first = world.first_county();
  return m.i() < world.province_count || (m.i() >= first && m.i() < first + world.county_count);
}

boost::json::value number(double x) {
  if (!std::isfinite(x)) return nullptr;
  return x;
}

void add_line(std::map<std::uint16_t, ids::Qty>& merged, ids::Good good, ids::Qty qty) {
  merged[good.v] += qty;
}

std::vector<movement::Load> lines_of(const std::map<std::uint16_t, ids::Qty>& merged) {
  std::vector<movement::Load> out;
  out.reserve(merged.size());
  for (const auto& [g, q] : merged) out.push_back({ids::Good{g}, q});
  return out;
}

// Whether a trip between the two markets may be quoted at all.
bool quotable(const world::World& world, const state::State& state, ids::HouseIx house,
              ids::Mkt from, ids::Mkt to) {
  if (to.i() >= world.all_markets || to == from) return false;
  for (ids::Mkt end : {from, to})
    if (!home_place(world, end) && polities::resident::district(world, end)) return false;
  if (auto fair = border::visit::Route::for_house(world, state, house))
    if (fair->fair == from || fair->fair == to) return false;
  for (const border::access::Crossing& c : world.crossings) {
    if ((c.market == from && c.gate == to) || (c.market == to && c.gate == from)) return false;
    if (c.gate == from || c.gate == to) return false;
  }
  const std::optional<polities::qingtang::Road> road = polities::qingtang::road(world);
  if (road && (road->market == from || road->market == to)) {
    const std::int32_t day = ending::dated_day(state);
    return polities::qingtang::history_mode(state) == 0 &&
           (day >= road->opens[0] || day >= road->opens[1]);
  }
  return home_place(world, from) && home_place(world, to);
}

// What stays the same for every share the quote tries.
struct Inputs {
  const Convoy* convoy = nullptr;
  ids::Holder payer;
  std::map<std::uint16_t, ids::Qty> cargo;  // on board and still arriving at the scales
  std::uint8_t mask = 15;
  double freight_factor = 1;
  std::optional<movement::Units> units;
  bool leads = false;
  std::uint32_t man = 0;
  double skill = 0;
  double reserve_share = 0;
  double room = 0;
  bool own_boats = false;
  double staple_price = 0;
  std::size_t convoy_index = 0;
};

Inputs gather(const world::World& world, const state::State& state, derived::Derived& derived,
              ids::HouseIx house, std::size_t index) {
  const House& h = state.houses[house];
  const Convoy& c = h.convoys[index];
  Inputs in;
  in.convoy = &c;
  in.convoy_index = index;
  in.payer = h.holder;
  for (const CargoLine& l : c.lines()) add_line(in.cargo, l.good, l.qty);
  for (const ::sim::handling::Work& w : state.handling.incoming_at(house, ::sim::handling::Convoy{c.id}))
    for (const ::sim::handling::Goods& g : w.goods)
      if (g.qty > 0) add_line(in.cargo, g.good, g.qty);
  const ::sim::orders::Units& u = c.units;
  const std::uint8_t mask = static_cast<std::uint8_t>((u.boat > 0 ? 1 : 0) | (u.cart > 0 ? 2 : 0) |
                                                      (u.ship > 0 ? 4 : 0) | (u.pack > 0 ? 8 : 0));
  in.mask = mask == 0 ? 15 : mask;
  const auto& freight = world.settings.settings.freight;
  in.freight_factor = mask == 0 ? freight.hired_factor : freight.own_transport_factor;
  if (mask != 0) in.units = movement::Units{u.boat, u.cart, u.ship, u.pack};
  if (c.leader && std::any_of(h.kin.begin(), h.kin.end(),
                              [&](const kin::Kin& k) { return k.id == *c.leader; })) {
    in.leads = true;
    in.man = *c.leader;
  }
  in.skill = trade::goods_skill(state, house, in.leads, in.man,
                                world.settings.people.capability.months);
  in.reserve_share = in.leads ? agency::reserve_share(world, state, house) : 0.0;
  in.room = trade::convoy_room(world, state, house, index);
  const ids::Mkt at = c.at;
  if (at.i() < world.staple.size()) {
    const ids::Good staple = world.staple[at.i()];
    if (staple.i() < world.goods.size())
      in.staple_price = market::unit_price(state.markets, derived.curves, at, staple,
                                           world.goods[staple.i()].base_price);
  }
  return in;
}

// The agreed margin of the convoy's first unused haggle for buying the good at the market.
std::optional<double> agreed_margin(const Convoy& c, ids::Mkt market, ids::Good good) {
  for (const bargain::Bargain& b : c.bargains)
    if (b.market == market && b.good == good && b.side == bargain::Side::Buy &&
        b.status == bargain::ExchangeStatus::Agreed && !b.used)
      return b.pct;
  return std::nullopt;
}

// Keep is not asked where the house has its own roof: its seat, a warehouse, a branch or a
// workshop.
bool housed_at(const House& h, ids::Mkt m) {
  if (h.seat == m || h.warehouses.contains(m)) return true;
  for (const Branch& b : h.branches)
    if (b.market == m) return true;
  for (const Workshop& w : h.workshops)
    if (w.market == m) return true;
  return false;
}

std::int64_t leader_keep(const world::World& world, const state::State& state,
                         ids::HouseIx house, const Inputs& in, ids::Mkt to,
                         std::span<const ids::Edge> path, std::span<const movement::Load> cargo) {
  const House& h = state.houses[house];
  if (!in.leads || h.ended) return 0;
  const ids::Mkt at = in.convoy->at;
  const auto keep = [&](ids::Mkt place) -> std::int64_t {
    if (housed_at(h, place)) return 0;
    return merchants::man_day::quoted_keep(world, state, house, place, at, in.staple_price);
  };
  std::int64_t total = 0;
  double e = 0;
  ids::Mkt start = at;
  for (std::size_t i = 0; i < path.size(); ++i) {
    const world::Route& r = world.routes[path[i].i()];
    // The days of this edge as the whole walk reckons them, daoluo waits and all.
    const double days = movement::trip_days(world, state, path.first(i + 1), at, cargo).last;
    const double end = e + days;
    const ids::Mkt other = r.other_end(start);
    if ((r.mask & ~std::uint8_t{4}) != 0) {
      const double a = std::max(std::ceil(e), 1.0);
      const double mid = std::max(std::ceil((e + end) / 2), 1.0);
      const double z = std::max(std::ceil(end), 1.0);
      if (mid - a > 0) total += keep(start) * static_cast<std::int64_t>(mid - a);
      if (z - mid > 0) total += keep(other) * static_cast<std::int64_t>(z - mid);
    }
    e = end;
    start = other;
  }
  return total + keep(to);
}

std::optional<Quote> at_share(const world::World& world, const state::State& state,
                              derived::Derived& derived, ids::HouseIx house, const Inputs& in,
                              ids::Mkt to, const BuyList& buy, double s) {
  const Convoy& c = *in.convoy;
  const ids::Mkt at = c.at;
  Quote q;
  q.share = s;
  std::vector<movement::Payment> payments;
  payments::Bill bill;
  std::map<std::uint16_t, ids::Qty> cargo = in.cargo;
  double loaded = 0;
  for (const auto& [good, wished] : buy) {
    if (good.i() >= world.goods.size() || !state.markets.holds(at, good)) continue;
    const double stock =
        static_cast<double>(state.markets.stock_of(at, good)) / static_cast<double>(ids::kUnit);
    const double jin = world.goods[good.i()].weight_jin;
    const double units = std::fmin(std::fmin(std::floor(wished * s + 0.000000001), std::floor(stock)),
                                   std::floor((in.room - loaded) / jin));
    if (!(units >= 1)) continue;
    const std::optional<double> margin = agreed_margin(c, at, good);
    const std::optional<market::curve::Curve> uncapped = grain_orders::uncapped(state, derived, at, good);
    const market::curve::Curve curve =
        uncapped ? *uncapped : derived.curves.fresh(state.markets, at, good);
    const double base = world.goods[good.i()].base_price;
    const double cost = base * (curve.area(stock) - curve.area(std::max(stock - units, 0.0)));
    const bargain::Terms terms =
        bargain::terms(world, state, house, at, good, in.skill, false, false);
    const double broker = bargain::broker_share(terms, margin);
    const std::size_t before = bill.size();
    payments::market_bill(world, state, house, at, ledger::Kind::Purchase, bill, cost);
    payments::market_bill(world, state, house, at, ledger::Kind::Services, bill, broker * cost);
    std::int64_t paid = 0;
    for (std::size_t i = before; i < bill.size(); ++i) paid += bill[i].second;
    const std::int64_t reserve = js::round_wen(cost * in.reserve_share);
    if (reserve > 0) {
      bill.emplace_back(at.i() < world.area_of_market.size() ? world.area_of_market[at.i()]
                                                            : ids::Area{0},
                        reserve);
      q.reserve += reserve;
    }
    const ids::Qty qty = ids::qty(units);
    q.purchases.push_back({qty, good, paid});
    add_line(cargo, good, qty);
    loaded += units * jin;
  }
  const std::vector<movement::Load> lines = lines_of(cargo);

  movement::QuoteRequest request;
  request.start = at;
  request.end = to;
  request.cargo = lines;
  request.mask = in.mask;
  request.units = in.units;
  const std::optional<movement::DepartureQuote> dq =
      movement::quote_departure(world, state, derived, in.payer, in.freight_factor, request);
  if (!dq) return std::nullopt;

  for (const auto& [area, wen] : bill) payments.push_back({area, wen});
  payments.insert(payments.end(), dq->payments.begin(), dq->payments.end());
  money_areas::exchange::PaymentPools pools = money_areas::exchange::PaymentPools::of(state);
  q.payable = money_areas::exchange::quote_payments(state, in.payer, payments, pools);

  q.acts = unlawful::trip_sums(world, state, at, to, lines,
                               unlawful::weigh_convoy(world, state, house, in.leads, in.man));
  const std::vector<ids::Edge> plain_path =
      world.paths.path_edges(in.mask, at.i(), to.i(), !lines.empty(), world.routes);
  q.bands = bands::assess_trip(world, state, house, c.id, at, plain_path, dq->days);

  // A day on the road is worth the house's rate on the cargo, and a hand on a share asks
  // his share of the gain first.
  const double day_value =
      trading_party::house_rate(world, state, house) / world.settings.settings.days_per_month +
      world.settings.roads.carrying_daily;
  q.storm_cost = sea::storms::expected_cost(world, at, dq->path, state.day, day_value);
  q.leader_keep = leader_keep(world, state, house, in, to, dq->path, lines);

  q.path = dq->path;
  q.freight = dq->freight;
  q.transit = dq->crossings;
  q.days = dq->days;
  q.toll = dq->toll_reserve;
  q.own_boats = in.own_boats;
  return q;
}

}  // namespace

std::optional<Quote> trip(const world::World& world, const state::State& state,
                          derived::Derived& derived, ids::HouseIx house, std::uint32_t convoy,
                          ids::Mkt to, const BuyList& buy) {
  if (house.i() >= state.houses.size()) return std::nullopt;
  const House& h = state.houses[house];
  const auto found = std::find_if(h.convoys.begin(), h.convoys.end(),
                                  [&](const Convoy& c) { return c.id == convoy; });
  if (found == h.convoys.end() || found->travel) return std::nullopt;
  if (!quotable(world, state, house, found->at, to)) return std::nullopt;

  Inputs in =
      gather(world, state, derived, house, static_cast<std::size_t>(found - h.convoys.begin()));
  in.own_boats = movement::own_boats_way(world, state, derived, found->at, to, in.mask,
                                         !buy.empty() || !in.cargo.empty())
                     .by_daoluo;

  std::optional<Quote> full = at_share(world, state, derived, house, in, to, buy, 1.0);
  if (!full) return std::nullopt;
  if (full->payable || buy.empty()) return full;
  std::optional<Quote> none = at_share(world, state, derived, house, in, to, buy, 0.0);
  if (!none || !none->payable) return none;
  double low = 0;
  double high = 1;
  for (int i = 0; i < kHalvings; ++i) {
    const double mid = (low + high) / 2;
    const std::optional<Quote> q = at_share(world, state, derived, house, in, to, buy, mid);
    if (q && q->payable)
      low = mid;
    else
      high = mid;
  }
  return at_share(world, state, derived, house, in, to, buy, low);
}

Result<Request> read_request(const world::World& world, const boost::json::value& args) {
  const boost::json::object* o = args.if_object();
  const boost::json::value* convoy = o ? o->if_contains("convoy") : nullptr;
  if (!convoy || !convoy->is_string()) return err("{}: a string is needed", "convoy");
  Request r;
  SIM_TRY(r.convoy, ::sim::orders::protocol::rec_of(std::string_view(convoy->as_string())));
  const boost::json::value* to = o->if_contains("to");
  if (!to || !to->is_number()) return err("{}: a number is needed", "to");
  std::uint64_t index = 0;
  if (to->is_uint64()) {
    index = to->as_uint64();
  } else if (to->is_int64()) {
    index = to->as_int64() > 0 ? static_cast<std::uint64_t>(to->as_int64()) : 0;
  } else {
    const double d = to->as_double();
    if (d >= 18446744073709551616.0)
      index = std::numeric_limits<std::uint64_t>::max();
    else if (d > 0)
      index = static_cast<std::uint64_t>(d);
  }
  // The whole index counts: one beyond the markets, however far, gets no quote (cutting it
  // to 16 bits would quote some other market).
  r.to = ids::Mkt{static_cast<std::uint16_t>(std::min<std::uint64_t>(index, 0xFFFF))};
  if (const boost::json::value* buy = o->if_contains("buy"); buy && buy->is_object()) {
    for (const auto& kv : buy->as_object()) {
      const auto good = world.good_index.find(std::string_view(kv.key()));
      if (good == world.good_index.end())
        return err("tripQuote: no good {}", std::string_view(kv.key()));
      const double wished = kv.value().is_number() ? kv.value().to_number<double>() : 0.0;
      r.buy.emplace_back(good->second, wished);
    }
    std::stable_sort(r.buy.begin(), r.buy.end(),
                     [](const auto& a, const auto& b) { return a.first.v < b.first.v; });
  }
  return r;
}

boost::json::value answer(const world::World& world, const state::State& state,
                          derived::Derived& derived, ids::HouseIx house, const Request& request,
                          const std::optional<Quote>& quote) {
  if (!quote) return nullptr;
  const House& h = state.houses[house];
  const auto convoy = std::find_if(h.convoys.begin(), h.convoys.end(),
                                   [&](const Convoy& c) { return c.id == request.convoy; });
  if (convoy == h.convoys.end()) return nullptr;
  const Quote& q = *quote;
  boost::json::object o;
  o["share"] = number(q.share);
  boost::json::array buy;
  for (const Purchase& p : q.purchases) {
    boost::json::object line;
    line["good"] = world.goods[p.good.i()].id;
    line["qty"] = number(static_cast<double>(p.qty) / static_cast<double>(ids::kUnit));
    line["cost"] = p.cost;
    buy.push_back(std::move(line));
  }
  o["buy"] = std::move(buy);
  o["reserve"] = q.reserve;
  o["freight"] = q.freight;
  o["transit"] = q.transit;
  o["leaderKeep"] = q.leader_keep;
  o["days"] = number(q.days);
  boost::json::array edges;
  for (ids::Edge e : q.path) edges.push_back(e.v);
  o["edges"] = std::move(edges);
  o["payable"] = q.payable;
  o["ownBoats"] = q.own_boats;
  boost::json::array acts;
  for (const unlawful::TripAct& a : q.acts) {
    boost::json::object act = unlawful::sum_json(a.sum);
    act["act"] = a.act;
    act["units"] = number(a.units);
    std::optional<people::regard::Refusal> refusal;
    if (convoy->leader)
      if (const auto degree = unlawful::act_degree(world, a.act))
        refusal = people::regard::refusing(world, state, *convoy->leader, house, *degree);
    act["consents"] = !refusal;
    if (refusal) {
      act["bar"] = number(refusal->bar);
      act["regard"] = number(refusal->regard);
    }
    acts.push_back(std::move(act));
  }
  o["acts"] = std::move(acts);
  o["toll"] = q.toll;
  const bands::Assessment& b = q.bands;
  boost::json::object bands;
  bands["ownStrength"] = b.own_strength;
  bands["maxBandStrength"] = b.max_band_strength;
  bands["guardsNeeded"] = b.guards_needed;
  bands["guardCost"] = b.guard_cost;
  bands["companyWait"] = b.company_wait;
  bands["strike"] = number(b.strike);
  bands["strikeGuarded"] = number(b.strike_guarded);
  boost::json::array threats;
  for (const bands::Threat& t : b.threats) {
    boost::json::object x;
    x["id"] = t.id;
    x["edge"] = t.edge.v;
    x["kind"] = t.pirates ? "pirates" : "bandits";
    x["a"] = t.a;
    x["b"] = t.b;
    x["strength"] = t.strength;
    x["ownStrength"] = t.own_strength;
    x["shortfall"] = t.shortfall;
    x["toll"] = number(static_cast<double>(t.toll));
    x["plunder"] = number(t.plunder);
    x["until"] = t.until;
    x["guardsNeeded"] = t.guards_needed;
    x["companyWait"] = t.company_wait;
    x["strike"] = number(t.strike);
    x["strikeGuarded"] = number(t.strike_guarded);
    threats.push_back(std::move(x));
  }
  bands["list"] = std::move(threats);
  o["bands"] = std::move(bands);
  std::vector<ids::Good> goods;
  for (const CargoLine& l : convoy->lines()) goods.push_back(l.good);
  for (const Purchase& p : q.purchases) goods.push_back(p.good);
  std::sort(goods.begin(), goods.end(), [](ids::Good x, ids::Good y) { return x.v < y.v; });
  goods.erase(std::unique(goods.begin(), goods.end()), goods.end());
  o["bargains"] = boundary::views::bargaining::expected(world, state, house, convoy->id,
                                                        request.to, goods);
  o["stormCost"] = number(q.storm_cost);
  boost::json::value warning = nullptr;
  if (!q.path.empty() && world.routes[q.path.front().i()].mode.kind == world::Mode::sea)
    if (auto view = sea::storms::standing_view(world, state, convoy->at)) warning = *view;
  o["stormWarning"] = std::move(warning);
  o["dearthPlanners"] =
      merchants::morning::dearth_count(world, state, derived, convoy->at, request.to);
  return o;
}

Result<boost::json::value> trip_request(const world::World& world, const state::State& state,
                                        derived::Derived& derived, ids::HouseIx house,
                                        const boost::json::value& args) {
  SIM_TRY(const Request r, read_request(world, args));
  return answer(world, state, derived, house, r,
                trip(world, state, derived, house, r.convoy, r.to, r.buy));
}

}  // namespace sim::house::quote
