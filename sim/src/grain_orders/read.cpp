// The "embargo" and "priceCap" effects' arguments as events and history entries write them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/json.hpp>

#include "grain_orders.hpp"
#include "json/read.hpp"

namespace sim::grain_orders {

namespace {

// One name or a list of names.
struct Names {
  std::vector<std::string> list;
  static Status read_json(json::In& in, Names& out) {
    SIM_TRY(json::Kind k, in.peek());
    if (k == json::Kind::String) {
      SIM_TRY(std::string_view s, in.string());
      out.list = {std::string(s)};
      return {};
    }
    if (k == json::Kind::Array) return json::read(in, out.list);
    return in.invalid_type("a name or a list of names");
  }
};

struct EmbargoJson {
  static constexpr std::string_view kJsonName = "EmbargoArg";
  std::optional<Names> provinces;
  std::optional<Names> to;
  std::optional<std::string> until;
  std::optional<std::string> id;
  template <class F>
  void fields(F& f) {
    f("provinces", provinces);
    f("to", to);
    f("until", until);
    f("id", id);
  }
};

struct CapJson {
  static constexpr std::string_view kJsonName = "CapArg";
  std::optional<double> factor;
  std::optional<Names> provinces;
  std::optional<std::string> until;
  std::optional<std::string> id;
  std::optional<bool> at_quote;
  template <class F>
  void fields(F& f) {
    f("factor", factor);
    f("provinces", provinces);
    f("until", until);
    f("id", id);
    f("atQuote", at_quote);
  }
};

std::optional<std::vector<std::string>> names_of(std::optional<Names> n) {
  if (!n) return std::nullopt;
  return std::move(n->list);
}

}  // namespace

Result<EmbargoArg> read_embargo(const boost::json::value& v) {
  SIM_TRY(EmbargoJson j, json::from_value<EmbargoJson>(v));
  return EmbargoArg{names_of(std::move(j.provinces)), names_of(std::move(j.to)),
                    std::move(j.until), std::move(j.id)};
}

Result<CapArg> read_price_cap(const boost::json::value& v) {
  SIM_TRY(CapJson j, json::from_value<CapJson>(v));
  return CapArg{j.factor, names_of(std::move(j.provinces)), std::move(j.until), std::move(j.id),
                j.at_quote};
}

}  // namespace sim::grain_orders
