#include "requests.hpp"

#include <algorithm>
#include <cmath>

#include <boost/json.hpp>

#include "automation/contract_reckoning.hpp"
#include "connections.hpp"
#include "connections/reckon.hpp"
#include "core/numtext.hpp"
#include "court/offers.hpp"
#include "court/order_exec.hpp"
#include "derived.hpp"
#include "house.hpp"
#include "house/books.hpp"
#include "household/office_named.hpp"
#include "information/famine.hpp"
#include "information/known_price.hpp"
#include "loans/merchant_stock.hpp"
#include "market/trade.hpp"
#include "merchants.hpp"
#include "merchants/homes.hpp"
#include "occasions/raise.hpp"
#include "orders/kind_rec.hpp"
#include "orders_rec.hpp"
#include "people/favour/prefect.hpp"
#include "people/persons.hpp"
#include "people/post/merchant_ties.hpp"
#include "people/post/posted.hpp"
#include "people/regard/ledger.hpp"
#include "people/town.hpp"
#include "premises/merchant_stores.hpp"
#include "rng.hpp"
#include "run/accounts.hpp"
#include "run/merchant_day_rec.hpp"
#include "state.hpp"
#include "trading_party.hpp"
#include "trading_party/house_terms.hpp"
#include "world.hpp"

namespace sim::requests {

namespace {

using connections::reckon::round_i64;
using connections::reckon::sat_i32;
using connections::reckon::trunc_i32;

constexpr std::uint8_t kGreatHouseClass = 4;
constexpr double kRegardAtLeast = 10;

std::uint64_t mix_finalise(std::uint64_t x) {
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ULL;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebULL;
  x ^= x >> 31;
  return x;
}

std::string_view market_name(const world::World& world, ids::Mkt m) {
  return m.i() < world.market_names.size() ? std::string_view(world.market_names[m.i()])
                                           : std::string_view();
}

std::optional<ids::Good> staple_of(const world::World& world, ids::Mkt m) {
  if (m.i() >= world.staple.size()) return std::nullopt;
  return world.staple[m.i()];
}

double base_price(const world::World& world, ids::Good g) {
  return g.i() < world.goods.size() ? world.goods[g.i()].base_price : 0;
}

std::int32_t today_plus(const state::State& state, std::int64_t days) {
  return sat_i32(std::int64_t{state.day} + days);
}

// Lines of regard summed by weight, within ±100.
double regard_of(const std::vector<people::regard::Line>& lines) {
  double sum = 0;
  for (const auto& l : lines) sum += l.weight * l.value;
  return std::clamp(sum, -100.0, 100.0);
}

bool is_request(const events::Contract& c) { return c.giver.has_value(); }

bool open_request_of(const events::Contract& c, ids::HouseIx house) {
  return c.house == house && c.state == 0 && is_request(c);
}

std::uint32_t open_requests(const state::State& state, ids::HouseIx house) {
  std::uint32_t n = 0;
  for (const auto& c : state.events.contracts) n += open_request_of(c, house) ? 1 : 0;
  return n;
}

bool holds_key(const state::State& state, ids::HouseIx house, std::string_view key) {
  return std::any_of(state.events.contracts.begin(), state.events.contracts.end(),
                     [&](const events::Contract& c) {
                       return open_request_of(c, house) && *c.giver == key;
                     });
}

// The first open court offer at the market that a request may carry again.
std::optional<court::Offer> purchase_at(const state::State& state, ids::Mkt market) {
  for (const auto& o : court::open_offers(state))
    if (o.market == market && o.kind == 0 && o.escort == 0 && o.quantity > 0) return o;
  return std::nullopt;
}

// Whom a connection lets in for the offer: none means every house, a merchant household
// or a house other than `house` shuts it out.
bool shut_out(const world::World& world, const state::State& state, const court::Offer& offer,
              const court::PurchasePlan& plan, ids::HouseIx house) {
  for (const auto& g : court::grants(state))
    if (g.offer == offer.id && g.until > state.day) return g.house != house;
  const std::int32_t lead = trunc_i32(plan.lead[offer.kind != 0 ? 1 : 0]);
  const auto holder =
      connections::given(world, state, offer.market, sat_i32(std::int64_t{offer.day} - lead));
  if (!holder) return false;
  const auto* great = std::get_if<household::home::Great>(&holder->who);
  return !great || great->house != house;
}

// A merchant of the town may answer a new dearth at once from his stores.
Status merchant_answers(const world::World& world, state::State& state, derived::Derived& derived,
                        ids::Mkt m, ids::Good good) {
  const ids::Qty parcel = round_i64(lot(world, state, m, state.day) * 1'000'000.0);
  const auto prefects = people::favour::prefect_home(world, state, m);
  for (const auto& merchant : merchants::at_home(state, m)) {
    if (!merchant.alive || merchant.cls != kGreatHouseClass) continue;
    if (prefects && *prefects == household::Home{household::home::Merchant{merchant.agent}})
      continue;
    const auto lines = people::post::merchant_lines_of(world, state, m, merchant.agent);
    if (lines.empty() || regard_of(lines) < kRegardAtLeast) continue;
    // The first merchant the prefect trusts decides the market, whether he sells or not.
    const double factor = base_price(world, good);
    const double price = market::unit_price(state.markets, derived.curves, m, good, factor);
    const auto q = premises::hold::grain_at_price(world, state, merchant.agent, good, price);
    const double units = static_cast<double>(parcel) / 1'000'000.0;
    const double worth =
        market::sell_value_raw(state.markets, derived.curves, m, good, factor, units);
    std::int64_t purse = m.i() < state.holders.coin.size() ? state.holders.coin[m.i()] : 0;
    if (purse < 1) purse = 0;
    if (parcel < 1 || q[0] + q[1] + q[2] < parcel || !(worth > 0) ||
        worth > static_cast<double>(purse))
      return {};
    ids::Qty given = 0;
    double cost = 0;
    for (std::uint8_t store = 0; store < 3; ++store) {
      const ids::Qty want =
          std::min({loans::merchants::free_stock(state, merchant.agent, store, good), q[store],
                    parcel - given});
      if (want <= 0) continue;
      const auto taken = premises::take_pledged(state, merchant.agent, store, good, want);
      given += taken.taken;
      cost += taken.cost;
    }
    const std::uint32_t slot = merchant.agent.slot;
    const ids::Holder seller{slot < state.merchants.estate_holder.size()
                                 ? state.merchants.estate_holder[slot]
                                 : 0u};
    SIM_TRY(std::int64_t paid, market::pay_market(world, state, derived, m, ids::Holder{m.v}, worth,
                                                  seller, ledger::Kind::Sale, std::nullopt));
    const std::size_t cell = state.markets.cell(m, good);
    state.markets.stock[cell] = connections::reckon::sat_add(state.markets.stock[cell], given);
    if (derived.accounts && derived.accounts->book)
      derived.accounts->book->trade(m.v, run::accounts::Side{0, seller.v}, good.v, given, paid,
                                    ledger::Kind::Sale);
    const double gain = static_cast<double>(paid) - cost;
    merchants::operating_gain(state, seller, gain);
    run::merchant_day::estate_gain(derived.merchant_report, state.day, merchant.cls, gain);
    people::post::merchant_delivered(world, state, merchant.agent, m);
    return {};
  }
  return {};
}

}  // namespace

// ---- the parcel and the terms --------------------------------------------------

double lot_of(double base, double top, double u) {
  double steps = std::floor((std::max(top, base) - base) / 50);
  if (!std::isfinite(steps)) steps = 0;
  return base + std::min(steps, std::floor((1 + steps) * u)) * 50;
}

double lot(const world::World& world, const state::State& state, ids::Mkt market,
           std::int32_t first_day) {
  const auto plan = court::purchase_plan(world);
  if (!plan) return 0;
  std::uint64_t seed = state.seed;
  const state::Roll* in_force = nullptr;
  for (const auto& r : state.rolls)
    if (r.day <= first_day) in_force = &r;
  if (in_force) seed = mix_finalise(seed ^ in_force->mix);
  rng::Rng stream = rng::seed_stream(
      seed, fmt::format("request:dearth:{}:{}", market_name(world, market), first_day));
  return lot_of(plan->base, plan->top, stream.next());
}

std::optional<Terms> terms(const world::World& world, const state::State& state,
                           const derived::Derived* markets, ids::HouseIx house, bool dearth,
                           bool capped, bool enabled, ids::Mkt market) {
  const auto plan = court::purchase_plan(world);
  if (!enabled || !plan) return std::nullopt;
  Terms t;
  t.market = market;
  if (dearth) {
    const auto staple = staple_of(world, market);
    const auto it = std::find_if(state.requests.dearths.begin(), state.requests.dearths.end(),
                                 [&](const auto& d) { return d.first == market; });
    if (!staple || it == state.requests.dearths.end()) return std::nullopt;
    t.of = Of::Dearth;
    t.good = *staple;
    t.quantity = lot(world, state, market, it->second);
    t.price = markets ? information::known_price(world, state, house, market, *staple) : 0;
    t.due = today_plus(state, trunc_i32(plan->request_days));
    if (capped) {
      if (!(t.quantity > plan->base)) return std::nullopt;
      t.quantity = plan->base;
    }
    return t;
  }
  const auto offer = purchase_at(state, market);
  if (!offer || shut_out(world, state, *offer, *plan, house)) return std::nullopt;
  t.of = Of::Purchase;
  t.offer = offer->id;
  t.good = offer->good;
  t.quantity = offer->quantity;
  t.price = offer->price;
  t.due = offer->due;
  if (capped) {
    if (!(t.quantity > plan->base)) return std::nullopt;
    t.quantity = plan->base;
  }
  return t;
}

// ---- who is asked ----------------------------------------------------------------

Askable askable(const world::World& world, const state::State& state, ids::HouseIx house,
                ids::Mkt market, std::string_view giver) {
  const house::House* h = state.houses.find(house);
  if (!h || h->ended) return {};
  if (h->is_player && !house::books::sold_away(*h)) return {};
  if (const auto kin = household::office_named::record_of(giver); kin && kin->house == house)
    return {};
  const auto lines = people::regard::lines(state, giver, house);
  if (lines.empty() || regard_of(lines) < kRegardAtLeast) return {};
  if (holds_key(state, house, giver) ||
      open_requests(state, house) >= world.settings.quests.in_hand)
    return {};
  if (market == h->seat) return {true, h->head};
  for (const auto& man : people::post::posted(state))
    if (man.house == house && man.placement == 1 && man.market == market) return {true, man.kin};
  return {};
}

// ---- the day -----------------------------------------------------------------------

Status day(const world::World& world, state::State& state, derived::Derived& derived) {
  std::vector<ids::Mkt> now;
  for (ids::Mkt m : information::postings::famine_markets(world, state))
    if (m.i() < world.first_county()) now.push_back(m);
  const auto in_dearth = [&](ids::Mkt m) { return std::find(now.begin(), now.end(), m) != now.end(); };

  auto& dearths = state.requests.dearths;
  const std::size_t before = dearths.size();
  std::erase_if(dearths, [&](const auto& d) { return !in_dearth(d.first); });
  if (dearths.size() != before) {
    for (std::size_t i = 0; i < state.events.contracts.size(); ++i) {
      auto& c = state.events.contracts[i];
      if (c.state != 0 || !c.dearth || !is_request(c) || c.due < state.day) continue;
      if (std::any_of(dearths.begin(), dearths.end(), [&](const auto& d) { return d.first == c.market; }))
        continue;
      c.state = 3;
      if (const house::House* h = state.houses.find(c.house))
        house::message(state, c.house,
                       fmt::format("request {}-k{} lapsed: its need has ended", h->id, c.id));
      closed(world.settings.quests.past, state, i);
    }
  }

  const auto plan = court::purchase_plan(world);
  const std::int32_t days = plan ? trunc_i32(plan->request_days) : 0;
  for (ids::Mkt m : now) {
    if (std::any_of(dearths.begin(), dearths.end(), [&](const auto& d) { return d.first == m; }))
      continue;
    dearths.emplace_back(m, state.day);
    const auto giver = people::favour::prefect(world, state, m);
    const auto staple = staple_of(world, m);
    if (!giver || !staple) continue;  // nobody to ask, and nobody to answer
    for (std::size_t i = 0; i < state.houses.size(); ++i) {
      const ids::HouseIx h{static_cast<ids::HouseIx::rep>(i)};
      const Askable a = askable(world, state, h, m, *giver);
      if (!a.yes) continue;
      occasions::Bindings b;
      b.kind = 43;
      b.house = h;
      b.man = a.man;
      b.giver = *giver;
      b.market = m;
      b.good = *staple;
      b.days = days;
      SIM_CHECK(occasions::raise_told(world, state, b));
    }
    SIM_CHECK(merchant_answers(world, state, derived, m, *staple));
  }
  return {};
}

Status purchases_untaken(const world::World& world, state::State& state, derived::Derived&) {
  const auto plan = court::purchase_plan(world);
  if (!plan || !world.connections) return {};
  const std::int64_t posted_on =
      std::int64_t{state.day} + world.connections->contracts.hold_days;
  for (const auto& offer : court::open_offers(state)) {
    if (offer.kind != 0 || offer.escort != 0 || !(offer.quantity > 0) || offer.day != posted_on)
      continue;
    const auto giver = people::favour::prefect(world, state, offer.market);
    if (!giver) continue;
    const bool province = offer.market.i() < world.province_count;
    std::optional<std::pair<ids::HouseIx, Askable>> winner;
    double best = 0;
    for (std::size_t i = 0; i < state.houses.size(); ++i) {
      const ids::HouseIx h{static_cast<ids::HouseIx::rep>(i)};
      if (shut_out(world, state, offer, *plan, h)) continue;
      const Askable a = askable(world, state, h, offer.market, *giver);
      if (!a.yes) continue;
      double p = 0;
      if (province) {
        const double s0 = people::town::party_share(world, state, offer.market, 0, h);
        const double s1 = people::town::party_share(world, state, offer.market, 1, h);
        const double s2 = people::town::party_share(world, state, offer.market, 2, h);
        p = 1 - (1 - s0) * (1 - s1) * (1 - s2);
      }
      if (!(p >= world.settings.requests.chance)) continue;
      if (!winner || p > best) {
        winner.emplace(h, a);
        best = p;
      }
    }
    if (!winner) continue;
    occasions::Bindings b;
    b.kind = 42;
    b.house = winner->first;
    b.man = winner->second.man;
    b.giver = *giver;
    b.market = offer.market;
    b.good = offer.good;
    b.amount = offer.quantity * offer.price;
    b.days = sat_i32(std::int64_t{offer.due} - state.day);
    SIM_CHECK(occasions::raise(world, state, b));
  }
  return {};
}

// ---- taking a request, and after --------------------------------------------------

double value(const world::World& world, const state::State& state, derived::Derived& derived,
             ids::HouseIx house, const Flags& flags, const Context& context) {
  if (!context.market) return 0;
  const auto t = terms(world, state, &derived, house, flags.dearth, flags.capped, flags.enabled,
                       *context.market);
  if (!t) return 0;
  const auto way = automation::state::contract_reckoning(
      world, state, house, t->good, t->quantity, static_cast<double>(t->due) - state.day,
      t->market, t->of == Of::Dearth ? 0 : 5);
  const auto& s = world.settings.requests;
  if (!way) {
    return -s.no_way_weight *
           automation::state::no_way_figure(state, house).value_or(s.no_way_default);
  }
  const double rate = trading_party::house_decision_terms(world, state, house).rate;
  const double month = world.settings.settings.days_per_month;
  return t->quantity * t->price - way->cost * (1 + way->days * (rate / month + s.carry_daily));
}

Status effect(const world::World& world, state::State& state, derived::Derived& derived,
              bool apply, ids::HouseIx house, const Flags& flags, const Context& context) {
  if (!apply || !context.giver || !context.market || !state.houses.find(house)) return {};
  const std::string& key = *context.giver;
  if (holds_key(state, house, key) ||
      open_requests(state, house) >= world.settings.quests.in_hand)
    return {};
  const auto t = terms(world, state, &derived, house, flags.dearth, flags.capped, flags.enabled,
                       *context.market);
  if (!t) return {};
  if (t->of == Of::Purchase) {
    const std::uint32_t id = state.next_id;
    orders::Order order;
    if (flags.capped)
      order.kind = orders::kind::AcceptContractPart{*t->offer, std::nullopt, t->quantity};
    else
      order.kind = orders::kind::AcceptContract{*t->offer, std::nullopt};
    SIM_TRY(auto outcome, court::orders::execute(world, state, derived, house, order, false, false));
    // A court that does not take the order leaves it undone, as a refusal does.
    if (!outcome || !outcome->ok()) return {};
    for (auto& c : state.events.contracts) {
      if (c.house == house && c.id == id) {
        c.giver = key;
        c.dearth = false;
      }
    }
    return {};
  }
  events::Contract c;
  c.id = state.next_id++;
  c.house = house;
  c.good = t->good;
  c.market = t->market;
  c.due = t->due;
  c.wanted = round_i64(t->quantity * 1'000'000.0);
  c.giver = key;
  c.dearth = true;
  state.events.contracts.push_back(std::move(c));
  const std::string good =
      t->good.i() < world.goods.size() ? world.goods[t->good.i()].row.name : std::string();
  house::message(state, house,
                 fmt::format("took a request: {} {} sold at {} by day {}", msg_float(t->quantity),
                             good, market_name(world, t->market), t->due));
  return {};
}

void closed(std::uint64_t limit, state::State& state, std::size_t contract) {
  if (contract >= state.events.contracts.size()) return;
  const auto& c = state.events.contracts[contract];
  if (!is_request(c) || c.state < 1 || c.state > 3) return;
  const house::House* h = state.houses.find(c.house);
  if (!h || !(h->is_player || h->agent)) return;
  auto& past = state.requests.past;
  past.push_back(Past{c.house, c.id, *c.giver, c.good, c.wanted, c.delivered, c.market,
                      static_cast<std::uint8_t>(c.dearth ? 1 : 0), c.due, state.day,
                      static_cast<std::uint8_t>(c.state - 1)});
  const auto mine = [&](const Past& p) { return p.house == c.house; };
  if (static_cast<std::size_t>(std::count_if(past.begin(), past.end(), mine)) > limit)
    past.erase(std::find_if(past.begin(), past.end(), mine));
}

// ---- views ---------------------------------------------------------------------

boost::json::value view(const world::World& world, const state::State& state, ids::HouseIx house) {
  boost::json::object o;
  o["inHand"] = open_requests(state, house);
  o["most"] = world.settings.quests.in_hand;
  return o;
}

boost::json::value giver_json(const world::World& world, const state::State& state,
                              std::string_view key) {
  boost::json::object o;
  o["id"] = key;
  if (auto p = people::person_of(world, state, key)) o["name"] = p->name;
  else o["name"] = nullptr;
  return o;
}

Result<occasions::Bindings> preview(const world::World& world, state::State& state,
                                    derived::Derived& derived, ids::HouseIx house,
                                    std::string_view sigil) {
  const auto man = people::post::moments::preview_man(world, state, house);
  if (!man) return err("the house has no man to send");
  const ids::Mkt m = man->market;
  const auto giver = people::favour::prefect(world, state, m);
  if (!giver) return err("{} has no prefect", market_name(world, m));
  const auto plan = court::purchase_plan(world);
  if (!plan) return err("the era has no state contracts");
  occasions::Bindings b;
  b.house = house;
  b.man = man->man;
  b.market = m;
  b.giver = *giver;
  if (sigil == "*") {
    auto offer = purchase_at(state, m);
    if (!offer) {
      court::Offer o;
      o.good = plan->good;
      o.market = m;
      o.quantity = plan->top;
      const double price =
          o.good.i() < world.goods.size()
              ? market::unit_price(state.markets, derived.curves, m, o.good,
                                   base_price(world, o.good))
              : 0;
      o.price = static_cast<double>(round_i64(price * plan->price_factor));
      o.id = state.next_id++;
      o.day = today_plus(state, world.connections ? world.connections->contracts.hold_days : 0);
      o.due = sat_i32(std::int64_t{o.day} + trunc_i32(plan->request_days - plan->lead[0]));
      court::post_offer(state, o);
      offer = o;
    }
    b.kind = 42;
    b.good = offer->good;
    b.amount = offer->quantity * offer->price;
    b.days = sat_i32(std::int64_t{offer->due} - state.day);
    return b;
  }
  if (sigil == "+") {
    auto& dearths = state.requests.dearths;
    if (std::none_of(dearths.begin(), dearths.end(), [&](const auto& d) { return d.first == m; }))
      dearths.emplace_back(m, state.day);
    b.kind = 43;
    b.good = staple_of(world, m);
    b.days = trunc_i32(plan->request_days);
    return b;
  }
  return err("not a request's asking");
}

std::string token_lot(const world::World& world, const state::State& state,
                      derived::Derived& derived, ids::HouseIx house, const Context& context) {
  if (!context.sigil || !context.market || (*context.sigil != '*' && *context.sigil != '+'))
    return {};
  const auto t = terms(world, state, &derived, house, *context.sigil == '+', false, true,
                       *context.market);
  if (!t) return {};
  return fmt::format("{}", round_i64(t->quantity));
}

}  // namespace sim::requests
