#include "connections.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include <boost/json.hpp>

#include "connections/reckon.hpp"
#include "court/offers.hpp"
#include "events/town_payments.hpp"
#include "guilds/registrations.hpp"
#include "house.hpp"
#include "household/gentry/rank.hpp"
#include "json/read.hpp"
#include "merchants/homes.hpp"
#include "people/informing/town.hpp"
#include "people/post/merchant_ties.hpp"
#include "people/post/posted.hpp"
#include "people/regard/ledger.hpp"
#include "people/town.hpp"
#include "shangshui/search.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::connections {

// ---- the config ----------------------------------------------------------------

namespace {

// Unicode White_Space, as a source's surrounding blanks may hold any of it.
bool white(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
         c == 0x205F || c == 0x3000;
}

// Whether the text holds nothing but white space. The era's text is valid UTF-8.
bool blank(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    char32_t c = b;
    std::size_t n = 1;
    if (b >= 0xF0) c = b & 0x07u, n = 4;
    else if (b >= 0xE0) c = b & 0x0Fu, n = 3;
    else if (b >= 0xC0) c = b & 0x1Fu, n = 2;
    if (i + n > s.size()) return false;
    for (std::size_t k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3Fu);
    if (!white(c)) return false;
    i += n;
  }
  return true;
}

// A sub-record that names every key it may hold: any other key is refused.
template <class T>
Status read_closed(json::In& in, T& out) {
  SIM_TRY(json::Kind k, in.peek());
  if (k != json::Kind::Object) {
    return json::detail::read_record(in, T::kJsonName, json::detail::fields_of<T>(), &out);
  }
  SIM_TRY(boost::json::value v, in.raw());
  const auto& info = json::detail::fields_of<T>();
  for (const auto& member : v.as_object()) {
    const std::string_view key = member.key();
    if (std::none_of(info.begin(), info.end(), [&](const auto& f) { return f.name == key; })) {
      std::vector<std::string_view> names;
      for (const auto& f : info) names.push_back(f.name);
      return in.error(fmt::format("unknown field `{}`, expected {}", key,
                                  json::expected_names(names)));
    }
  }
  json::ValueIn vin(v);
  return json::detail::read_record(vin, T::kJsonName, info, &out);
}

}  // namespace

Status ClerksCfg::read_json(json::In& in, ClerksCfg& out) { return read_closed(in, out); }
Status ContractsCfg::read_json(json::In& in, ContractsCfg& out) { return read_closed(in, out); }
Status NewsCfg::read_json(json::In& in, NewsCfg& out) { return read_closed(in, out); }

Result<Cfg> Cfg::from_value(const boost::json::value& part) {
  auto read = json::from_value<Cfg>(part);
  if (!read) return err("the era's {}: {}", "connections", read.error().message);
  const Cfg& c = *read;
  const auto share = [](double x) { return x >= 0 && x < 1; };  // NaN fails both
  if (!share(c.contracts.floor) || !share(c.news.floor) || !(c.clerks.years > 0) ||
      c.contracts.hold_days <= 0)
    return err("connections: each part a share under 1, the clerks' years and the hold above 0");
  if (blank(c.clerks.source) || blank(c.contracts.source) || blank(c.news.source))
    return err("connections: every part names its source");
  return c;
}

Result<std::optional<Cfg>> Cfg::build(const world::World& world) {
  SIM_TRY(auto part, world.part_opt("connections"));
  if (!part) return std::optional<Cfg>{};
  SIM_TRY(Cfg c, from_value(*part));
  return std::optional<Cfg>(std::move(c));
}

// ---- the arithmetic ------------------------------------------------------------

namespace reckon {

double join(double a, double b) { return a + b - a * b; }

double r3(double x) {
  double y = x * 1000;
  if (!std::isfinite(y)) return y;
  const double f = std::floor(y);
  y = y - f >= 0.5 ? f + 1 : f;
  return y / 1000;
}

std::optional<household::Home> pick_holder(double floor, std::span<const Candidate> candidates) {
  std::optional<household::Home> holder;
  double best = floor;
  for (const Candidate& c : candidates) {
    if (c.footing >= floor && (!holder || c.footing > best)) {
      holder = c.who;
      best = c.footing;
    }
  }
  return holder;
}

double at_large(const settings::ConnectionSettings& s, bool ranked, double standing) {
  double b = ranked ? s.ranked_base : 0;
  const double st = std::min(standing, 100.0);
  if (st > s.standing_threshold) {
    const double add = (st - s.standing_threshold) / s.standing_step;
    b += std::isnan(add) ? s.standing_cap : std::min(s.standing_cap, add);
  }
  const double share = b / 100;
  return std::isnan(share) ? s.footing_cap : std::min(s.footing_cap, share);
}

double caught(double p, double factor, bool scale, double officials, double clerks, double office,
              double rivals) {
  double a = officials, b = clerks;
  if (scale) {
    if (a > 0) a *= factor;
    if (b > 0) b *= factor;
  }
  const double x = std::clamp(p * (1 - join(a, b)) * office, 0.0, 1.0);
  const double y = std::min(1 - a, 1.0) * rivals;
  return std::clamp(join(x, y), 0.0, 1.0);
}

std::int32_t trunc_i32(double x) {
  if (std::isnan(x)) return 0;
  if (x >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
  if (x <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(x);
}

std::int64_t round_i64(double x) {
  if (std::isnan(x)) return 0;
  const double r = std::round(x);  // half away from zero
  if (r >= 9223372036854775807.0) return std::numeric_limits<std::int64_t>::max();
  if (r <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(r);
}

std::int64_t sat_add(std::int64_t a, std::int64_t b) {
  if (b > 0 && a > std::numeric_limits<std::int64_t>::max() - b)
    return std::numeric_limits<std::int64_t>::max();
  if (b < 0 && a < std::numeric_limits<std::int64_t>::min() - b)
    return std::numeric_limits<std::int64_t>::min();
  return a + b;
}

std::int32_t sat_i32(std::int64_t x) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      x, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

std::int64_t payment_cutoff(std::int32_t today, double years, double year_days) {
  const std::int64_t span = sat_i32(round_i64(years * year_days));
  return std::int64_t{today} - span;
}

std::optional<std::string_view> key_place(std::string_view key) {
  const std::size_t first = key.find(':');
  if (first == std::string_view::npos) return std::nullopt;
  std::string_view rest = key.substr(first + 1);
  return rest.substr(0, rest.find(':'));
}

void keep_towns(std::vector<ids::Mkt>& towns, std::uint64_t province_count) {
  std::erase_if(towns, [&](ids::Mkt m) { return m.i() >= province_count; });
  std::sort(towns.begin(), towns.end());
  towns.erase(std::unique(towns.begin(), towns.end()), towns.end());
}

}  // namespace reckon

// ---- footing -------------------------------------------------------------------

namespace {

bool province(const world::World& world, ids::Mkt town) { return town.i() < world.province_count; }

bool live_house(const state::State& state, ids::HouseIx house) {
  return state.houses.find(house) != nullptr;
}

household::Home great(ids::HouseIx h) { return household::Home{household::home::Great{h}}; }

double party_union(const Footing& f) {
  return reckon::join(reckon::join(f.officials, f.clerks), f.trade);
}

}  // namespace

Footing town_footing(const world::World& world, const state::State& state, ids::HouseIx house,
                     ids::Mkt town) {
  if (!world.connections || !province(world, town) || !live_house(state, house)) return {};
  Footing f;
  for (const auto& man : people::post::posted(state)) {
    if (man.kinsman && man.house == house && man.placement == 1 && man.market == town &&
        household::gentry::served_now(state, house, man.kin)) {
      f.kinsman = true;
      break;
    }
  }
  f.officials = people::town::party_share(world, state, town, 0, house);
  f.clerks = people::town::party_share(world, state, town, 1, house);
  f.trade = people::town::party_share(world, state, town, 2, house);
  return f;
}

Footing elsewhere(const world::World& world, const state::State& state, ids::HouseIx house) {
  if (!world.connections || !live_house(state, house)) return {};
  const bool ranked = !household::gentry::ranked_men(world, state, house).empty() ||
                      household::gentry::is_protected(state, house);
  Footing f;
  f.officials = reckon::at_large(world.settings.connections, ranked, state.houses[house].standing);
  return f;
}

SearchTerms search_terms(const world::World& world, const state::State& state, ids::HouseIx house,
                         ids::Mkt town) {
  if (!world.connections || !province(world, town) || !live_house(state, house)) return {};
  const Footing f = town_footing(world, state, house, town);
  const double c = people::informing::town_chance(world, state, house, town, 0.0).chance;
  const double o = people::town::office_search(world, state, town);
  return {(1 - reckon::join(f.officials, f.clerks)) * o, std::min(1 - f.officials, 1.0) * c};
}

double caught_on(const world::World& world, const state::State& state, ids::HouseIx house,
                 ids::Mkt town, double p, double factor, bool scale) {
  if (!world.connections) return p;
  const Footing f = town_footing(world, state, house, town);
  const double c = province(world, town) && live_house(state, house)
                       ? people::informing::town_chance(world, state, house, town, 0.0).chance
                       : 0.0;
  const double o = people::town::office_search(world, state, town);
  return reckon::caught(p, factor, scale, f.officials, f.clerks, o, c);
}

// ---- connections for court offers ----------------------------------------------

std::optional<household::Home> given(const world::World& world, const state::State& state,
                                     ids::Mkt town, std::int32_t since) {
  if (!world.connections) return std::nullopt;
  const auto& cfg = *world.connections;
  if (std::int64_t{state.day} >= std::int64_t{since} + cfg.contracts.hold_days) return std::nullopt;
  if (!province(world, town)) return std::nullopt;
  std::vector<reckon::Candidate> candidates;
  for (std::size_t i = 0; i < state.houses.size(); ++i) {
    const ids::HouseIx h{static_cast<ids::HouseIx::rep>(i)};
    if (state.houses[h].ended) continue;
    candidates.push_back({great(h), party_union(town_footing(world, state, h, town))});
  }
  for (const auto& m : merchants::at_home(state, town)) {
    double u = 0;
    for (std::uint8_t p = 0; p < 3; ++p)
      u = reckon::join(u, people::post::merchant_share_of(world, state, m.agent, p));
    candidates.push_back({household::Home{household::home::Merchant{m.agent}}, u});
  }
  return reckon::pick_holder(cfg.contracts.floor, candidates);
}

std::optional<Held> held(const world::World& world, const state::State& state,
                         const court::Offer& offer) {
  for (const auto& g : court::grants(state))
    if (g.offer == offer.id && g.until > state.day) return Held{great(g.house), g.until};
  if (offer.unheld || !world.connections) return std::nullopt;
  const auto plan = court::purchase_plan(world);
  if (!plan) return std::nullopt;
  const std::int32_t lead = reckon::trunc_i32(plan->lead[offer.kind != 0 ? 1 : 0]);
  const std::int32_t since = reckon::sat_i32(std::int64_t{offer.day} - lead);
  auto holder = given(world, state, offer.market, since);
  if (!holder) return std::nullopt;
  return Held{*holder,
              reckon::sat_i32(std::int64_t{since} + world.connections->contracts.hold_days)};
}

// ---- towns ---------------------------------------------------------------------

bool present(const state::State& state, ids::HouseIx house, ids::Mkt market) {
  const house::House* h = state.houses.find(house);
  if (!h) return false;
  if (house::present(state, house, market)) return true;
  const auto it = h->trade_volume.find(market);
  return it != h->trade_volume.end() && it->second > 0;
}

namespace {

// Payments by the house to a town's officials that its clerks still remember.
std::vector<events::TownPayment> remembered(const world::World& world, const state::State& state,
                                            ids::HouseIx house) {
  std::vector<events::TownPayment> out;
  if (!world.connections) return out;
  const std::int64_t cutoff =
      reckon::payment_cutoff(state.day, world.connections->clerks.years,
                             world.settings.settings.days_per_year);
  for (const auto& p : events::town_payments(state))
    if (p.house == house && p.day > cutoff) out.push_back(p);
  return out;
}

}  // namespace

std::vector<ids::Mkt> known_towns(const world::World& world, const state::State& state,
                                  ids::HouseIx house) {
  std::vector<ids::Mkt> towns;
  const house::House* h = state.houses.find(house);
  if (!h) return towns;
  for (const auto& man : people::post::posted(state))
    if (man.kinsman && man.house == house && man.placement != 0) towns.push_back(man.market);
  towns.push_back(h->seat);
  for (const auto& p : remembered(world, state, house)) towns.push_back(p.town);
  for (const auto& r : guilds::registrations(world, state, house)) towns.push_back(r.town);
  for (const auto& e : people::regard::entries(state)) {
    if (e.house != house || e.until <= state.day || !e.key) continue;
    const auto place = reckon::key_place(*e.key);
    if (!place) continue;
    if (auto it = world.market_index.find(*place); it != world.market_index.end())
      towns.push_back(it->second);
  }
  reckon::keep_towns(towns, world.province_count);
  return towns;
}

std::vector<ids::Mkt> tied_towns(const world::World& world, const state::State& state,
                                 ids::HouseIx house) {
  std::vector<ids::Mkt> towns = known_towns(world, state, house);
  if (!state.houses.find(house)) return towns;
  for (std::size_t i = 0; i < state.houses.size(); ++i) {
    const ids::HouseIx other{static_cast<ids::HouseIx::rep>(i)};
    if (other == house || state.houses[other].ended) continue;
    house::points(state, other, towns);
    for (const auto& [m, volume] : state.houses[other].trade_volume)
      if (volume > 0) towns.push_back(m);
  }
  reckon::keep_towns(towns, world.province_count);
  return towns;
}

std::vector<Correspondent> correspondents(const world::World& world, const state::State& state,
                                          ids::HouseIx house) {
  std::vector<Correspondent> out;
  if (!world.connections || !live_house(state, house)) return out;
  for (ids::Mkt t : known_towns(world, state, house)) {
    const Footing f = town_footing(world, state, house, t);
    if (f.kinsman) out.push_back({t, false});
    else if (reckon::join(f.clerks, f.trade) >= world.connections->news.floor)
      out.push_back({t, true});
  }
  return out;
}

// ---- views ---------------------------------------------------------------------

namespace {

boost::json::value r3_json(double x) {
  const double r = reckon::r3(x);
  if (!std::isfinite(r)) return nullptr;
  return r;
}

}  // namespace

boost::json::value footing_json(const world::World& world, const state::State& state,
                                ids::HouseIx house, std::uint8_t kind, ids::Mkt town,
                                const Footing& footing, bool with_people) {
  boost::json::object o;
  o["officials"] = r3_json(footing.officials);
  o["clerks"] = r3_json(footing.clerks);
  o["trade"] = r3_json(footing.trade);
  o["rivals"] = r3_json(footing.rivals);
  o["favour"] = r3_json(reckon::join(reckon::join(reckon::join(0, footing.officials),
                                                  footing.clerks),
                                     footing.trade));
  o["kinsman"] = footing.kinsman;
  const auto plan = shangshui::search_plan(world);
  if (kind == 0) {
    o["searched"] = plan ? r3_json(plan->chance) : boost::json::value(nullptr);
    return o;
  }
  o["market"] = static_cast<std::int64_t>(town.v);
  std::int64_t paid = 0;
  for (const auto& p : remembered(world, state, house))
    if (p.town == town) paid = reckon::sat_add(paid, p.amount);
  o["paid"] = paid;
  std::int64_t shops = 0;
  if (world.guilds && province(world, town))
    for (const auto& r : guilds::registrations(world, state, house))
      if (r.town == town) ++shops;
  o["shops"] = shops;
  o["rivalsPresent"] = static_cast<std::uint64_t>(
      people::informing::town_chance(world, state, house, town, 0.0).count);
  if (plan) {
    const double m = plan->fixed && *plan->fixed == town ? 1.0
                                                         : shangshui::shortfall(world, state, town);
    const double caught = caught_on(world, state, house, town, plan->chance, 1.0, false);
    o["searched"] = r3_json(std::min(caught * (1 + m * plan->shortfall_weight), 1.0));
  } else {
    o["searched"] = nullptr;
  }
  o["office"] = r3_json(people::town::office_search(world, state, town));
  if (with_people) o["people"] = people::town::json(world, state, town, house);
  return o;
}

boost::json::value house_view(const world::World& world, const state::State& state,
                              ids::HouseIx house) {
  if (!world.connections || !live_house(state, house)) return nullptr;
  boost::json::object o;
  o["elsewhere"] =
      footing_json(world, state, house, 0, ids::Mkt{}, elsewhere(world, state, house), false);
  const std::vector<ids::Mkt> known = known_towns(world, state, house);
  boost::json::array towns;
  for (ids::Mkt t : tied_towns(world, state, house)) {
    Footing f = town_footing(world, state, house, t);
    if (province(world, t))
      f.rivals = people::informing::town_chance(world, state, house, t, 0.0).chance;
    const bool with_people =
        present(state, house, t) || std::binary_search(known.begin(), known.end(), t);
    towns.push_back(footing_json(world, state, house, 1, t, f, with_people));
  }
  o["towns"] = std::move(towns);
  boost::json::array letters;
  for (const auto& c : correspondents(world, state, house)) {
    boost::json::object l;
    l["market"] = static_cast<std::int64_t>(c.town.v);
    l["by"] = c.travellers ? "travellers" : "post";
    letters.push_back(std::move(l));
  }
  o["letters"] = std::move(letters);
  return o;
}

}  // namespace sim::connections
