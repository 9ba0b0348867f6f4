#include "boundary/house_record.hpp"

#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <variant>

#include <boost/json.hpp>
#include <fmt/format.h>

#include "agency/view.hpp"
#include "bands/company.hpp"
#include "core/result.hpp"
#include "derived.hpp"
#include "ending_rec.hpp"
#include "firm/trader.hpp"
#include "handling.hpp"
#include "handling/mode_rec.hpp"
#include "house/view.hpp"
#include "house/view/kin.hpp"
#include "house_rec.hpp"
#include "household/gentry/standing.hpp"
#include "household/keeper.hpp"
#include "household/lineage.hpp"
#include "information/house_book.hpp"
#include "js.hpp"
#include "labour/view.hpp"
#include "market/trade.hpp"
#include "merchants/keep_place.hpp"
#include "merchants/trip_keep.hpp"
#include "money_areas/exchange.hpp"
#include "pawn/shops.hpp"
#include "people/oversight/custody_view.hpp"
#include "people/oversight/remedies.hpp"
#include "people/oversight/watch.hpp"
#include "people/post_place.hpp"
#include "plan/view.hpp"
#include "policies/yamen.hpp"
#include "premises/host.hpp"
#include "sea/storms/shelter.hpp"
#include "shiyi/view.hpp"
#include "state.hpp"
#include "vouchers/house_view.hpp"
#include "world.hpp"

namespace sim::boundary::house_record {

namespace record_form {

namespace bj = boost::json;

bj::value number(double x) { return std::isfinite(x) ? bj::value(x) : bj::value(nullptr); }

double qty(ids::Qty q) { return static_cast<double>(q) / static_cast<double>(ids::kUnit); }

// The day of a tick, rounded down also for ticks before day 0.
std::int32_t day_of(std::int32_t tick) {
  return tick >= 0 ? tick / 12 : -static_cast<std::int32_t>((-static_cast<std::int64_t>(tick) + 11) / 12);
}

const std::string& good_id(const world::World& world, ids::Good g) {
  if (g.i() >= world.goods.size()) fatal("the house record names a good outside the goods table");
  return world.goods[g.i()].id;
}

std::string_view mode_text(const state::State& state, ids::HouseIx house,
                           const handling::Place& place) {
  const auto& modes = state.handling.modes;
  const auto it = modes.find(handling::Key{house, place});
  return it != modes.end() && it->second == handling::Mode::Sequential ? "sequential" : "atOnce";
}

// What the staple costs where the convoy stands; 0 where the market keeps no price.
double staple_price(const world::World& world, const state::State& state,
                    const derived::Derived& derived, ids::Mkt at) {
  if (at.i() >= world.staple.size()) return 0.0;
  const ids::Good staple = world.staple[at.i()];
  if (staple.i() >= world.goods.size()) return 0.0;
  return market::unit_price(state.markets, derived.curves, at, staple,
                            world.goods[staple.i()].base_price);
}

bj::object host_object(const world::World& world,
                       const premises::host::convoy::Reckoning& r) {
  bj::object o;
  o.reserve(5);
  o.emplace("roomPerDay", r.room_per_day);
  o.emplace("keepPerDay", r.keep_per_day);
  if (r.wait) {
    bj::object w;
    w.reserve(2);
    w.emplace("days", number(r.wait->days));
    w.emplace("gain", number(r.wait->gain));
    o.emplace("wait", std::move(w));
  } else {
    o.emplace("wait", nullptr);
  }
  o.emplace("returnTo", r.return_to ? bj::value(r.return_to->v) : bj::value(nullptr));
  bj::array sell;
  sell.reserve(r.sell_now.size());
  for (const auto& [good, q] : r.sell_now) {
    bj::object line;
    line.reserve(2);
    line.emplace("good", good_id(world, good));
    line.emplace("qty", number(qty(q)));
    sell.push_back(std::move(line));
  }
  o.emplace("sellNow", std::move(sell));
  return o;
}

// The members the record adds to the view's convoy object.
void extend_convoy(const world::World& world, const state::State& state,
                   const derived::Derived& derived, ids::HouseIx h,
                   const sim::house::House& house, const sim::house::Convoy& c, bj::object& o) {
  const bool standing = !c.travel.has_value();
  std::int64_t keep = 0;
  if (const auto place = merchants::man_day::convoy_keep_place(world.routes, house, c)) {
    keep = standing ? js::round_wen(premises::host::keep_day(world, state, derived, *place))
                    : merchants::man_day::quoted_keep(world, state, h, *place, c.at,
                                                      staple_price(world, state, derived, c.at));
  }
  o["leaderKeepPerDay"] = keep;
  if (const auto r = premises::host::convoy::reckon(world, state, derived, h, c)) {
    // The host's figure stands for the keep once a host reckons for the convoy.
    o["leaderKeepPerDay"] = r->keep_per_day;
    o["host"] = host_object(world, *r);
  }
  const handling::Place place = handling::Convoy{c.id};
  o["handlingMode"] = mode_text(state, h, place);
  if (standing)
    o["handlingWatchers"] =
        people::oversight::watcher(world, state, h, c.at, c.leader) ? 1 : 0;
  if (const auto s = sea::storms::sheltered(state, sea::storms::ConvoyKey{h, c.id})) {
    bj::object shelter;
    shelter.reserve(2);
    shelter.emplace("port", s->port.v);
    shelter.emplace("until", s->until);
    o["shelter"] = std::move(shelter);
  }
  if (const auto ready = state.handling.ready_at(h, place)) {
    o["handlingUntil"] = day_of(*ready);
    o["handlingLots"] = handling::lots(state.handling, world, state, h, place);
  }
  if (const auto u = state.handling.unloading(h, place)) {
    bj::object unloading;
    unloading.reserve(2);
    unloading.emplace("good", good_id(world, u->first));
    unloading.emplace("qty", number(qty(u->second)));
    o["unloading"] = std::move(unloading);
  }
  if (bands::waiting_company(state, h, c.id)) o["waitingCompany"] = true;
  if (const std::uint16_t guards = bands::guards_of(state, h, c.id); guards != 0)
    o["guards"] = guards;
}

bool watched_store(const world::World& world, const state::State& state, ids::HouseIx h,
                   const sim::house::House& house, ids::Mkt market) {
  if (firm::trader_at(state, h, market)) return true;
  if (market == house.seat && household::keeper::keeper(world, state, h)) return true;
  return people::post::place(state, h, house.head) == market;
}

bj::value pawnshops(const world::World& world, const state::State& state, ids::HouseIx h,
                    const sim::house::House& house) {
  bj::array out;
  for (const pawn::Pawnshop& p : pawn::pawnshops(state)) {
    if (p.owner != h) continue;
    bj::object o;
    o.reserve(9);
    o.emplace("kind", "pawnshop");
    o.emplace("id", fmt::format("{}-p{}", house.id, p.number));
    o.emplace("market", p.market.v);
    o.emplace("cash", state.holders.coin.at(p.holder.i()));
    o.emplace("lent", p.lent);
    o.emplace("lentTotal", p.lent_total);
    o.emplace("interest", p.interest);
    o.emplace("defaults", p.defaults);
    if (p.market.i() < world.area_of_market.size() && world.area_of_market[p.market.i()].v != 0)
      o.emplace("area", world.area_of_market[p.market.i()].v);
    out.push_back(std::move(o));
  }
  return out;
}

std::optional<std::int32_t> bankrupt_since(const state::State& state, ids::HouseIx h) {
  const auto& early = state.ending.early;
  if (h.i() >= early.size() || !early[h.i()]) return std::nullopt;
  const auto& score = *early[h.i()];
  if (!score.ended || score.reason != std::optional<std::string>("bankrupt")) return std::nullopt;
  return score.ended;
}

bj::value optional_day(std::optional<std::int32_t> day) {
  return day ? bj::value(*day) : bj::value(nullptr);
}

constexpr std::array<std::string_view, 6> kLineage{"born",   "died",   "married",
                                                   "juren",  "jinshi", "dividedOut"};
constexpr std::array<std::string_view, 3> kMatchStanding{"commoner", "gentry", "official"};

bj::value alliance_with(const state::State& state, const household::Alliance& a) {
  switch (a.kind) {
    case 0:
      return a.standing < kMatchStanding.size() ? bj::value(bj::string_view(kMatchStanding[a.standing]))
                                                : bj::value(nullptr);
    case 1:
      return "graduate";
    case 2:
      return bj::value(bj::string_view(state.houses[a.house].id));
    case 3:
      return bj::value(fmt::format("ah{}", a.number));
    case 4:
      return "clan";
    default:
      return nullptr;
  }
}

}  // namespace record_form

boost::json::value house_json(const world::World& world, const state::State& state,
                              const derived::Derived& derived, std::uint16_t house,
                              bool with_books) {
  namespace bj = boost::json;
  namespace f = record_form;
  const ids::HouseIx h{house};
  const sim::house::House& rec = state.houses[h];  // stops the process past the last house
  bj::value base = sim::house::view::house_ts(world, state, rec);
  if (!base.is_object()) return base;
  bj::object& o = base.as_object();

  // Erasing swaps the last member into the gap; the callers read the record by its keys.
  if (!with_books) o.erase("books");

  if (auto* workshops = o.if_contains("workshops"); workshops && workshops->is_array()) {
    bj::array& list = workshops->as_array();
    const std::size_t n = std::min(list.size(), rec.workshops.size());
    for (std::size_t i = 0; i < n; ++i)
      if (auto* w = list[i].if_object())
        (*w)["labour"] = labour::view::workshop(world, state, h, rec.workshops[i]);
  }
  if (auto* convoys = o.if_contains("convoys"); convoys && convoys->is_array()) {
    bj::array& list = convoys->as_array();
    const std::size_t n = std::min(list.size(), rec.convoys.size());
    for (std::size_t i = 0; i < n; ++i)
      if (auto* c = list[i].if_object())
        f::extend_convoy(world, state, derived, h, rec, rec.convoys[i], *c);
  }

  bj::object deadlines;
  bj::object lots;
  bj::object settings;
  settings.reserve(rec.warehouses.size());
  for (const auto& entry : rec.warehouses) {
    const ids::Mkt market = entry.first;
    const handling::Place place = handling::Warehouse{market};
    const std::string key = std::to_string(market.v);
    if (const auto ready = state.handling.ready_at(h, place)) deadlines.emplace(key, f::day_of(*ready));
    bj::value l = handling::lots(state.handling, world, state, h, place);
    if (!(l.is_array() && l.as_array().empty())) lots.emplace(key, std::move(l));
    bj::object s;
    s.reserve(2);
    s.emplace("mode", f::mode_text(state, h, place));
    s.emplace("watchers", f::watched_store(world, state, h, rec, market) ? 1 : 0);
    settings.emplace(key, std::move(s));
  }

  o["warehouseHandlingSettings"] = std::move(settings);
  o["custody"] = people::oversight::custody::view(world, state, h);
  o["handlingClaims"] = people::oversight::remedies::claim_view(state, h);
  if (!deadlines.empty()) {
    o["warehouseHandling"] = std::move(deadlines);
    o["warehouseHandlingLots"] = std::move(lots);
  }

  bj::array purses;
  for (const ids::Holder row : money_areas::exchange::purses_of(state, rec.holder)) {
    bj::object p;
    p.reserve(3);
    p.emplace("kind", "purse");
    p.emplace("cash", state.holders.coin.at(row.i()));
    p.emplace("area", state.holders.area.at(row.i()).v);
    purses.push_back(std::move(p));
  }
  o["purses"] = std::move(purses);
  o["pawnshops"] = f::pawnshops(world, state, h, rec);

  const auto service = policies::yamen::service_of(state, h);
  if (service && service->draft) {
    bj::object d;
    d.reserve(2);
    d.emplace("day", service->draft->day);
    d.emplace("due", service->draft->due);
    o["draft"] = std::move(d);
  } else {
    o["draft"] = nullptr;
  }
  if (service && service->duty) {
    bj::object d;
    d.reserve(2);
    d.emplace("kin", sim::house::view::kin_ref(state, rec.id, service->duty->man));
    d.emplace("until", service->duty->until);
    o["duty"] = std::move(d);
  } else {
    o["duty"] = nullptr;
  }
  o["dutyConvoy"] = service && service->duty_convoy
                        ? bj::value(fmt::format("{}-c{}", rec.id, *service->duty_convoy))
                        : bj::value(nullptr);
  o["hiredUntil"] = f::optional_day(service ? service->hired_until : std::nullopt);
  o["bankruptSince"] = f::optional_day(f::bankrupt_since(state, h));

  bj::array as_of;
  for (const std::int32_t day : information::known_as_of(state, h)) as_of.push_back(day);
  o["knownAsOf"] = std::move(as_of);
  bj::array from;
  for (const auto& teller : information::tellers_of(state, h))
    from.push_back(information::book::teller_json(state, h, teller));
  o["knownFrom"] = std::move(from);

  // Only the realm's provinces and the county markets carry reports.
  const std::size_t provinces = world.province_count;
  const std::size_t c0 = world.first_county();
  const std::size_t counties_end = c0 + world.county_count;
  const auto eligible = [&](std::size_t k) { return k < provinces || (k >= c0 && k < counties_end); };
  const double age_weight = world.settings.settings.news.reckon.fall;
  bj::array known_false;
  known_false.reserve(world.market_ids.size());
  for (std::size_t k = 0; k < world.market_ids.size(); ++k) {
    bool planted = false;
    if (eligible(k)) {
      const ids::Mkt m{static_cast<std::uint16_t>(k)};
      if (const auto report = information::wrong::report_for_house(state, h, m, age_weight))
        planted = information::wrong::planted(state, *report, h, m);
    }
    known_false.push_back(planted);
  }
  o["knownFalse"] = std::move(known_false);
  bj::array known_standing;
  for (std::size_t k = 0; k < counties_end; ++k) {
    if (!eligible(k)) continue;
    const ids::Mkt m{static_cast<std::uint16_t>(k)};
    for (const auto& [good, amount] : information::known_standing(state, h, m)) {
      bj::array triple;
      triple.reserve(3);
      triple.emplace_back(static_cast<std::uint64_t>(k));
      triple.emplace_back(good.v);
      triple.push_back(f::number(amount));
      known_standing.push_back(std::move(triple));
    }
  }
  o["knownStanding"] = std::move(known_standing);
  o["reckoning"] = information::reckon::view_json(world, state, h);

  bj::object vouchers;
  const auto kinds = sim::vouchers::kind_ids(world);
  vouchers.reserve(kinds.size());
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const auto held = sim::vouchers::holding(state, h, i);
    bj::object v;
    v.reserve(2);
    v.emplace("held", f::number(held.held));
    v.emplace("due", f::number(held.due));
    vouchers[kinds[i]] = std::move(v);
  }
  o["vouchers"] = std::move(vouchers);
  bj::array bureau;
  for (const auto& loan : shiyi::loans_of(state, h))
    bureau.push_back(shiyi::view::loan_json(state, h, loan, world));
  o["shiyiLoans"] = std::move(bureau);

  const auto counts = household::lineage_of(state, h).value_or(household::Lineage{});
  bj::object lineage;
  lineage.reserve(f::kLineage.size());
  for (std::size_t i = 0; i < f::kLineage.size(); ++i) lineage.emplace(f::kLineage[i], counts[i]);
  o["lineage"] = std::move(lineage);
  bj::array alliances;
  for (const auto& a : household::alliances_of(state, h)) {
    bj::object x;
    x.reserve(4);
    x.emplace("day", a.day);
    x.emplace("kin", a.kin);
    x.emplace("with", f::alliance_with(state, a));
    x.emplace("dir", a.dir == 0 ? "out" : "in");
    alliances.push_back(std::move(x));
  }
  o["alliances"] = std::move(alliances);
  o["family"] = household::gentry::standing_json(world, state, h);
  o["plan"] = plan::plan_json(world, state, h);
  o["review"] = plan::review_json(state, h);
  const auto* agency = agency::view::agency_of(state, h);
  o["agency"] = agency ? agency::view::house_agency_ts(state, h, *agency) : bj::value(nullptr);
  return base;
}

}  // namespace sim::boundary::house_record
