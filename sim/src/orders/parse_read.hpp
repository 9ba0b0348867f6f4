#pragma once
// The shared readers of the order parse: how one JSON value under one key becomes one
// field. Used only by the parse's own sources.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <boost/json/fwd.hpp>

#include "core/result.hpp"
#include "ids.hpp"
#include "orders/parse.hpp"
#include "orders/values_rec.hpp"
#include "people/post_rec.hpp"

namespace sim::orders::protocol::read {

namespace bj = boost::json;

// Where a message says the fault is: up to three pieces joined, so that an order's
// context ("order " and its type) costs nothing unless a message is made.
struct Ctx {
  std::string_view a, b, c;
  Ctx(std::string_view first, std::string_view second = {}, std::string_view third = {})
      : a(first), b(second), c(third) {}
  std::string str() const;
};
// A context and a key joined by a full stop ("order buy.qty"), or the bare context.
struct Name {
  Ctx ctx;
  std::string_view key;
  Name(Ctx context, std::string_view k = {}) : ctx(context), key(k) {}
  std::string str() const;
};

// The compact JSON text of a value, for messages.
std::string json_text(const bj::value& v);

// Key rules. A required key that is absent fails with "{ctx}: no {key}".
Result<const bj::value*> get(const bj::object& o, Ctx c, std::string_view key);
Result<std::string_view> text(const bj::object& o, Ctx c, std::string_view key);
// A value as a number: null is NaN.
Result<double> number(const bj::value& v, Name name);
Result<double> n(const bj::object& o, Ctx c, std::string_view key);
// Absent or null give none.
Result<std::optional<double>> opt(const bj::object& o, Ctx c, std::string_view key);
Result<double> n_or(const bj::object& o, Ctx c, std::string_view key, double otherwise);
// True only for JSON true.
bool flag(const bj::object& o, std::string_view key);
// Absent or null.
bool missing(const bj::object& o, std::string_view key);
Result<const bj::array*> list(const bj::value& v, Name name);
Result<const bj::object*> object(const bj::value& v, Name name);

// The first market index refused where county markets are allowed, and where only the
// world's own market table is.
std::size_t any_bound(const world::World& world);
std::size_t table_bound(const world::World& world);
Result<ids::Mkt> market(const bj::value& v, Name name, std::size_t bound);
// A market under a key, named "{ctx}.{key}".
Result<ids::Mkt> market(const bj::object& o, Ctx c, std::string_view key, std::size_t bound);

Result<ids::Good> good_named(const world::World& world, std::string_view name);
Result<ids::Good> good(const world::World& world, const bj::object& o, Ctx c,
                       std::string_view key);

Result<std::uint32_t> rec(const bj::object& o, Ctx c, std::string_view key);
// Absent or not a string give none.
Result<std::optional<std::uint32_t>> rec_opt(const bj::object& o, std::string_view key);

// A JSON integer (no fraction, no exponent) from 0 to 4294967295.
std::optional<std::uint32_t> whole_u32(const bj::value* v);
// A float truncated toward zero into 0 ..= max: NaN and negatives give 0, larger values max.
std::uint64_t truncate(double x, std::uint64_t max);

// Sub-objects.
Result<std::optional<OfferSide>> party(const bj::object& o, std::string_view key, Ctx c);
Result<OfferSpec> offer_spec(const world::World& world, const bj::value& v, Ctx order);
Result<Priorities> priorities(const world::World& world, const bj::value& v);
Result<StandingRoute> route(const world::World& world, const bj::value& v);
Result<std::optional<Units>> units(const bj::value* v);
Result<std::uint8_t> voucher(const world::World& world, std::string_view id);
// The party a man calls on, by its name; none when the name names no party.
std::optional<people::post::On> party_named(std::string_view name);

}  // namespace sim::orders::protocol::read

namespace sim::orders::protocol {

// One order object being read: its keys under the order's context.
struct Input {
  const world::World& world;
  const Ids& ids;
  const boost::json::object& o;
  read::Ctx ctx;  // "order {type}"
  std::string_view type;
};
using KindReader = Result<Kind> (*)(const Input&);
// The reader of a wire type's keys; null for a name that is no wire type.
KindReader kind_reader(std::string_view type);

}  // namespace sim::orders::protocol
