#include "orders/parse.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <boost/json.hpp>
#include <fmt/format.h>

#include "core/numtext.hpp"
#include "json/write.hpp"
#include "orders/parse_read.hpp"
#include "world.hpp"

namespace sim::orders::protocol {

namespace read {

std::string Ctx::str() const {
  std::string s;
  s.reserve(a.size() + b.size() + c.size());
  s.append(a).append(b).append(c);
  return s;
}

std::string Name::str() const {
  std::string s = ctx.str();
  if (!key.empty()) s.append(".").append(key);
  return s;
}

std::string json_text(const bj::value& v) { return json::to_text(v); }

Result<const bj::value*> get(const bj::object& o, Ctx c, std::string_view key) {
  const bj::value* v = o.if_contains(key);
  if (!v) return err("{}: no {}", c.str(), key);
  return v;
}

Result<std::string_view> text(const bj::object& o, Ctx c, std::string_view key) {
  SIM_TRY(const bj::value* v, get(o, c, key));
  if (!v->is_string()) return err("{}.{}: not a string", c.str(), key);
  const bj::string& s = v->get_string();
  return std::string_view(s.data(), s.size());
}

Result<double> number(const bj::value& v, Name name) {
  switch (v.kind()) {
    case bj::kind::int64: return static_cast<double>(v.get_int64());
    case bj::kind::uint64: return static_cast<double>(v.get_uint64());
    case bj::kind::double_: return v.get_double();
    case bj::kind::null: return std::numeric_limits<double>::quiet_NaN();
    default: return err("{}: not a number: {}", name.str(), json_text(v));
  }
}

Result<double> n(const bj::object& o, Ctx c, std::string_view key) {
  SIM_TRY(const bj::value* v, get(o, c, key));
  return number(*v, Name{c, key});
}

Result<std::optional<double>> opt(const bj::object& o, Ctx c, std::string_view key) {
  const bj::value* v = o.if_contains(key);
  if (!v || v->is_null()) return std::optional<double>{};
  SIM_TRY(double x, number(*v, Name{c, key}));
  return std::optional<double>(x);
}

Result<double> n_or(const bj::object& o, Ctx c, std::string_view key, double otherwise) {
  SIM_TRY(std::optional<double> x, opt(o, c, key));
  return x.value_or(otherwise);
}

bool flag(const bj::object& o, std::string_view key) {
  const bj::value* v = o.if_contains(key);
  return v && v->is_bool() && v->get_bool();
}

bool missing(const bj::object& o, std::string_view key) {
  const bj::value* v = o.if_contains(key);
  return !v || v->is_null();
}

Result<const bj::array*> list(const bj::value& v, Name name) {
  if (!v.is_array()) return err("{}: not a list", name.str());
  return &v.get_array();
}

Result<const bj::object*> object(const bj::value& v, Name name) {
  if (!v.is_object()) return err("{}: not an object", name.str());
  return &v.get_object();
}

std::size_t any_bound(const world::World& world) {
  return world.counties.first_county + world.counties.counties.size();
}
std::size_t table_bound(const world::World& world) { return world.market_count; }

std::uint64_t truncate(double x, std::uint64_t max) {
  if (!(x > 0)) return 0;
  if (x >= static_cast<double>(max)) return max;
  return static_cast<std::uint64_t>(x);
}

Result<ids::Mkt> market(const bj::value& v, Name name, std::size_t bound) {
  SIM_TRY(double x, number(v, name));
  // A market is 16 bits wide, whatever the bound says.
  const std::size_t end = std::min<std::size_t>(bound, std::size_t{1} << 16);
  if (!(x >= 0) || x >= static_cast<double>(end))
    return err("{}: no market {}", name.str(), msg_float(x));
  return ids::Mkt(static_cast<std::uint16_t>(x));
}

Result<ids::Mkt> market(const bj::object& o, Ctx c, std::string_view key, std::size_t bound) {
  SIM_TRY(const bj::value* v, get(o, c, key));
  return market(*v, Name{c, key}, bound);
}

Result<ids::Good> good_named(const world::World& world, std::string_view name) {
  auto it = world.good_index.find(name);
  if (it == world.good_index.end()) return err("no good {}", name);
  return it->second;
}

Result<ids::Good> good(const world::World& world, const bj::object& o, Ctx c,
                       std::string_view key) {
  SIM_TRY(std::string_view name, text(o, c, key));
  return good_named(world, name);
}

Result<std::uint32_t> rec(const bj::object& o, Ctx c, std::string_view key) {
  SIM_TRY(std::string_view id, text(o, c, key));
  return rec_of(id);
}

Result<std::optional<std::uint32_t>> rec_opt(const bj::object& o, std::string_view key) {
  const bj::value* v = o.if_contains(key);
  if (!v || !v->is_string()) return std::optional<std::uint32_t>{};
  const bj::string& s = v->get_string();
  SIM_TRY(std::uint32_t r, rec_of(std::string_view(s.data(), s.size())));
  return std::optional<std::uint32_t>(r);
}

std::optional<std::uint32_t> whole_u32(const bj::value* v) {
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint32_t>::max();
  if (!v) return std::nullopt;
  if (v->is_int64() && v->get_int64() >= 0 && static_cast<std::uint64_t>(v->get_int64()) <= kMax)
    return static_cast<std::uint32_t>(v->get_int64());
  if (v->is_uint64() && v->get_uint64() <= kMax) return static_cast<std::uint32_t>(v->get_uint64());
  return std::nullopt;
}

Result<std::optional<OfferSide>> party(const bj::object& o, std::string_view key, Ctx c) {
  const bj::value* v = o.if_contains(key);
  if (!v || v->is_null()) return std::optional<OfferSide>{};
  if (v->is_string() && v->get_string() == "me") return std::optional<OfferSide>(OfferSide::Me);
  if (v->is_string() && v->get_string() == "you") return std::optional<OfferSide>(OfferSide::You);
  return err("{}.{}: me or you, not {}", c.str(), key, json_text(*v));
}

namespace {

// The keys a partnership and a venture share, in their reading order.
template <class T>
Status offer_venture(const world::World& world, const bj::object& o, Ctx c, T& t) {
  const std::size_t table = table_bound(world);
  SIM_TRY(t.convoy, rec(o, c, "convoy"));
  SIM_TRY(t.good, good(world, o, c, "good"));
  SIM_TRY(t.buy_at, market(o, c, "buyAt", table));
  SIM_TRY(t.sell_at, market(o, c, "sellAt", table));
  SIM_TRY(t.qty, n(o, c, "qty"));
  SIM_TRY(t.max_price, n(o, c, "maxPrice"));
  SIM_TRY(t.min_price, opt(o, c, "minPrice"));
  SIM_TRY(t.share, n(o, c, "share"));
  SIM_TRY(t.days, opt(o, c, "days"));
  return {};
}

Result<OfferTerms> terms_of(const world::World& world, const bj::object& o, Ctx c) {
  const std::size_t table = table_bound(world);
  SIM_TRY(std::string_view kind, text(o, c, "kind"));
  if (kind == "payment") {
    offer_terms::Payment t;
    SIM_TRY(t.amount, n(o, c, "amount"));
    SIM_TRY(t.payer, party(o, "payer", c));
    return OfferTerms(std::in_place_type<offer_terms::Payment>, t);
  }
  if (kind == "sale") {
    offer_terms::Sale t;
    SIM_TRY(t.market, market(o, c, "market", table));
    SIM_TRY(t.good, good(world, o, c, "good"));
    SIM_TRY(t.qty, n(o, c, "qty"));
    SIM_TRY(t.price, n(o, c, "price"));
    SIM_TRY(t.seller, party(o, "seller", c));
    return OfferTerms(std::in_place_type<offer_terms::Sale>, t);
  }
  if (kind == "loan") {
    offer_terms::Loan t;
    SIM_TRY(t.amount, n(o, c, "amount"));
    SIM_TRY(t.rate, n(o, c, "rate"));
    SIM_TRY(t.months, n(o, c, "months"));
    SIM_TRY(t.lender, party(o, "lender", c));
    return OfferTerms(std::in_place_type<offer_terms::Loan>, t);
  }
  if (kind == "partnership") {
    offer_terms::Partnership t;
    SIM_CHECK(offer_venture(world, o, c, t));
    return OfferTerms(std::in_place_type<offer_terms::Partnership>, t);
  }
  if (kind == "venture") {
    offer_terms::Venture t;
    SIM_CHECK(offer_venture(world, o, c, t));
    t.guarantee = flag(o, "guarantee");
    return OfferTerms(std::in_place_type<offer_terms::Venture>, t);
  }
  if (kind == "space") {
    offer_terms::Space t;
    SIM_TRY(t.convoy, rec(o, c, "convoy"));
    SIM_TRY(t.good, good(world, o, c, "good"));
    SIM_TRY(t.qty, n(o, c, "qty"));
    SIM_TRY(t.to, market(o, c, "to", table));
    SIM_TRY(t.freight, n(o, c, "freight"));
    SIM_TRY(t.shipper, party(o, "shipper", c));
    return OfferTerms(std::in_place_type<offer_terms::Space>, t);
  }
  if (kind == "farmShare") {
    offer_terms::FarmShare t;
    SIM_TRY(t.market, market(o, c, "market", table));
    SIM_TRY(t.share, n(o, c, "share"));
    return OfferTerms(std::in_place_type<offer_terms::FarmShare>, t);
  }
  if (kind == "guarantee") {
    offer_terms::Guarantee t;
    SIM_TRY(t.amount, n(o, c, "amount"));
    SIM_TRY(t.months, n(o, c, "months"));
    SIM_TRY(t.guarantor, party(o, "guarantor", c));
    return OfferTerms(std::in_place_type<offer_terms::Guarantee>, t);
  }
  if (kind == "placement") {
    offer_terms::Placement t;
    SIM_TRY(t.amount, n(o, c, "amount"));
    return OfferTerms(std::in_place_type<offer_terms::Placement>, t);
  }
  return err("{}: no offer kind {}", c.str(), kind);
}

// A share stays within 0 ..= 1; NaN stays as it is.
std::optional<double> share_of(std::optional<double> x) {
  if (x && *x < 0) return 0.0;
  if (x && *x > 1) return 1.0;
  return x;
}

// The buys or sells of one stop: good name to {qty, price}, in the object's order.
// A stop's purchases or sales: an object keyed by good, or a list of lines that name their
// good. Anything else is refused: a route read as trading nothing would run empty.
Result<std::vector<StopLine>> trades(const world::World& world, const bj::object& stop,
                                     std::string_view key, std::string_view price_key) {
  std::vector<StopLine> out;
  const bj::value* v = stop.if_contains(key);
  if (!v || v->is_null()) return out;
  const Ctx c{"stop trade"};
  auto line_of = [&](std::string_view good, const bj::object& line) -> Result<StopLine> {
    StopLine l;
    SIM_TRY(l.good, good_named(world, good));
    SIM_TRY(l.qty, n(line, c, "qty"));
    SIM_TRY(l.price, n(line, c, price_key));
    return l;
  };
  if (v->is_object()) {
    out.reserve(v->get_object().size());
    for (const auto& kv : v->get_object()) {
      SIM_TRY(const bj::object* line, object(kv.value(), Name{c}));
      SIM_TRY(StopLine l, line_of(std::string_view(kv.key().data(), kv.key().size()), *line));
      out.push_back(l);
    }
    return out;
  }
  if (!v->is_array()) return err("stop.{}: neither an object of goods nor a list", key);
  out.reserve(v->get_array().size());
  for (const bj::value& e : v->get_array()) {
    SIM_TRY(const bj::object* line, object(e, Name{c}));
    SIM_TRY(std::string_view good, text(*line, c, "good"));
    SIM_TRY(StopLine l, line_of(good, *line));
    out.push_back(l);
  }
  return out;
}

// A councillor by the name a party text gives it: "councillor:" and a key of 1 to 16
// bytes, or "minister:{seat}:{term}".
std::optional<people::council::Councillor> councillor_named(std::string_view s) {
  namespace pc = people::council;
  constexpr std::string_view kRecord = "councillor:";
  constexpr std::string_view kDrawn = "minister:";
  if (s.starts_with(kRecord)) {
    std::string_view key = s.substr(kRecord.size());
    if (key.empty() || key.size() > 16) return std::nullopt;
    pc::councillor::Record r;
    for (std::size_t i = 0; i < key.size(); ++i) {
      if (static_cast<unsigned char>(key[i]) >= 0x80) return std::nullopt;
      r.key[i] = static_cast<std::uint8_t>(key[i]);
    }
    return pc::Councillor(r);
  }
  if (!s.starts_with(kDrawn)) return std::nullopt;
  std::string_view rest = s.substr(kDrawn.size());
  const std::size_t colon = rest.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  std::string_view seat = rest.substr(0, colon);
  std::string_view term = rest.substr(colon + 1);
  if (seat.starts_with('+')) seat.remove_prefix(1);
  bool negative = false;
  if (term.starts_with('+') || term.starts_with('-')) {
    negative = term.front() == '-';
    term.remove_prefix(1);
  }
  auto digits = [](std::string_view d, std::uint64_t max) -> std::optional<std::uint64_t> {
    if (d.empty()) return std::nullopt;
    std::uint64_t x = 0;
    for (char ch : d) {
      if (ch < '0' || ch > '9') return std::nullopt;
      x = x * 10 + static_cast<std::uint64_t>(ch - '0');
      if (x > max) return std::nullopt;
    }
    return x;
  };
  auto slot = digits(seat, 255);
  auto magnitude = digits(term, negative ? 2147483648ULL : 2147483647ULL);
  if (!slot || !magnitude) return std::nullopt;
  pc::councillor::Drawn d;
  d.slot = static_cast<std::uint8_t>(*slot);
  d.term = negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(*magnitude))
                    : static_cast<std::int32_t>(*magnitude);
  return pc::Councillor(d);
}

}  // namespace

Result<OfferSpec> offer_spec(const world::World& world, const bj::value& v, Ctx order) {
  const Ctx c{order.a, order.b, ".offer"};
  SIM_TRY(const bj::object* o, object(v, Name{c}));
  OfferSpec spec;
  SIM_TRY(spec.terms, terms_of(world, *o, c));
  SIM_TRY(spec.term, opt(*o, c, "term"));
  return spec;
}

Result<Priorities> priorities(const world::World& world, const bj::value& v) {
  const Ctx c{"priorities"};
  SIM_TRY(const bj::object* o, object(v, Name{c}));
  auto sub = [&](std::string_view key) -> const bj::object* {
    const bj::value* s = o->if_contains(key);
    return s && s->is_object() ? &s->get_object() : nullptr;
  };
  const bj::object* share = sub("share");
  const bj::object* avoid = sub("avoid");
  Priorities p;
  const bj::value* posture = o->if_contains("posture");
  p.posture = Posture::Steady;
  if (posture && posture->is_string() && posture->get_string() == "grow") p.posture = Posture::Grow;
  if (posture && posture->is_string() && posture->get_string() == "safe") p.posture = Posture::Safe;
  SIM_TRY(p.reserve, opt(*o, c, "reserve"));
  if (p.reserve && !(*p.reserve >= 0)) p.reserve = 0.0;
  if (share) {
    const Ctx sc{"share"};
    SIM_TRY(std::optional<double> trade, opt(*share, sc, "trade"));
    SIM_TRY(std::optional<double> workshops, opt(*share, sc, "workshops"));
    p.share_trade = share_of(trade);
    p.share_workshops = share_of(workshops);
  }
  // Names that name nothing are dropped: a plan written for another era still applies.
  auto names = [&](std::string_view key, auto&& each) {
    const bj::value* l = avoid ? avoid->if_contains(key) : nullptr;
    if (!l || !l->is_array()) return;
    for (const bj::value& e : l->get_array())
      if (e.is_string()) each(std::string_view(e.get_string().data(), e.get_string().size()));
  };
  names("goods", [&](std::string_view name) {
    if (auto it = world.good_index.find(name); it != world.good_index.end())
      p.avoid_goods.push_back(it->second);
  });
  names("provinces", [&](std::string_view name) {
    if (auto it = world.market_index.find(name); it != world.market_index.end())
      p.avoid_provinces.push_back(it->second.v);
  });
  return p;
}

Result<StandingRoute> route(const world::World& world, const bj::value& v) {
  const Ctx c{"route"};
  SIM_TRY(const bj::object* o, object(v, Name{c}));
  SIM_TRY(const bj::value* stops_value, get(*o, c, "stops"));
  SIM_TRY(const bj::array* stops, list(*stops_value, Name{c, "stops"}));
  StandingRoute r;
  r.stops.reserve(stops->size());
  const Ctx sc{"stop"};
  for (const bj::value& s : *stops) {
    SIM_TRY(const bj::object* stop, object(s, Name{sc}));
    StandingStop st;
    SIM_TRY(st.market, market(*stop, sc, "market", any_bound(world)));
    SIM_TRY(st.buy, trades(world, *stop, "buy", "maxPrice"));
    SIM_TRY(st.sell, trades(world, *stop, "sell", "minPrice"));
    r.stops.push_back(std::move(st));
  }
  r.looped = flag(*o, "loop");
  return r;
}

Result<std::optional<Units>> units(const bj::value* v) {
  if (!v || !v->is_object()) return std::optional<Units>{};
  const bj::object& o = v->get_object();
  const Ctx c{"units"};
  Units u;
  SIM_TRY(u.boat, n_or(o, c, "boat", 0));
  SIM_TRY(u.cart, n_or(o, c, "cart", 0));
  SIM_TRY(u.ship, n_or(o, c, "ship", 0));
  SIM_TRY(u.pack, n_or(o, c, "pack", 0));
  return std::optional<Units>(u);
}

Result<std::uint8_t> voucher(const world::World& world, std::string_view id) {
  const bj::value* vouchers = world.era.if_contains("vouchers");
  const bj::value* kinds =
      vouchers && vouchers->is_object() ? vouchers->get_object().if_contains("kinds") : nullptr;
  if (kinds && kinds->is_array()) {
    const bj::array& list = kinds->get_array();
    // A kind is one byte: entries past the 256th cannot be named.
    const std::size_t end = std::min<std::size_t>(list.size(), 256);
    for (std::size_t i = 0; i < end; ++i) {
      const bj::value* kid = list[i].is_object() ? list[i].get_object().if_contains("id") : nullptr;
      if (kid && kid->is_string() && kid->get_string() == id) return static_cast<std::uint8_t>(i);
    }
  }
  return err("no voucher kind {}", id);
}

std::optional<people::post::On> party_named(std::string_view name) {
  namespace on = people::post::on;
  using people::post::On;
  constexpr std::string_view kHousehold = "household:";
  if (name.starts_with(kHousehold)) {
    auto c = councillor_named(name.substr(kHousehold.size()));
    if (!c) return std::nullopt;
    return On(std::in_place_type<on::Household>, on::Household{*c});
  }
  if (name == "officials") return On(std::in_place_type<on::Officials>);
  if (name == "clerks") return On(std::in_place_type<on::Clerks>);
  if (name == "trade") return On(std::in_place_type<on::Trade>);
  return std::nullopt;
}

}  // namespace read

namespace {

// An unsigned decimal of 32 bits: an optional leading plus, at least one digit, nothing else.
std::optional<std::uint32_t> decimal_u32(std::string_view s) {
  if (s.starts_with('+')) s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  std::uint64_t x = 0;
  for (char ch : s) {
    if (ch < '0' || ch > '9') return std::nullopt;
    x = x * 10 + static_cast<std::uint64_t>(ch - '0');
    if (x > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  }
  return static_cast<std::uint32_t>(x);
}

// Kin ordinals are one byte of the kin id: a larger one would reach into the house bits.
constexpr std::uint32_t kMaxKinOrdinal = 255;
constexpr std::uint32_t kKinBit = 0x80000000u;

}  // namespace

Result<std::uint32_t> Ids::kin(std::string_view text) const {
  const std::size_t hyphen = text.rfind('-');
  if (hyphen == std::string_view::npos || hyphen + 1 >= text.size())
    return err("not a kin id: {}", text);
  const char letter = text[hyphen + 1];
  if (letter != 'k' && letter != 'h' && letter != 'n') return err("not a kin id: {}", text);
  const auto number = decimal_u32(text.substr(hyphen + 2));
  if (!number) return err("not a kin id: {}", text);
  if (letter != 'k') return *number;
  if (*number > kMaxKinOrdinal) return err("not a kin id: {}", text);
  const std::string_view house = text.substr(0, hyphen);
  for (std::size_t i = 0; i < houses.size(); ++i)
    if (houses[i] == house)
      return kKinBit | static_cast<std::uint32_t>(i << 8) | *number;
  return err("no house {}", house);
}

Result<shops::Owner> Ids::home(std::string_view text) const {
  if (text.size() >= 3 && text.starts_with("ah")) {
    if (const auto number = decimal_u32(text.substr(2)))
      for (const Home& h : homes)
        if (h.merchant == *number)
          return shops::Owner(shops::owner::Merchant{ids::Id{h.slot, h.generation}});
  }
  for (std::size_t i = 0; i < houses.size(); ++i)
    if (houses[i] == text)
      return shops::Owner(shops::owner::Played{ids::HouseIx(static_cast<std::uint16_t>(i))});
  return err("no house {}", text);
}

Result<std::uint32_t> rec_of(std::string_view id) {
  std::size_t start = id.size();
  while (start > 0 && id[start - 1] >= '0' && id[start - 1] <= '9') --start;
  if (start == id.size()) return err("no record number in id {}", id);
  std::uint64_t x = 0;
  for (char ch : id.substr(start)) {
    x = x * 10 + static_cast<std::uint64_t>(ch - '0');
    if (x > std::numeric_limits<std::uint32_t>::max()) return err("no record number in id {}", id);
  }
  return static_cast<std::uint32_t>(x);
}

Result<System> system(std::string_view name) {
  static constexpr std::array<std::string_view, 6> kNames{"trade",     "workshops", "finance",
                                                         "kin",       "household", "state"};
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<System>(i);
  return err("no system {}", name);
}

Result<ids::Mkt> market_index(const boost::json::value& v, std::string_view name,
                              std::size_t bound) {
  return read::market(v, read::Name{read::Ctx{name}}, bound);
}

}  // namespace sim::orders::protocol
