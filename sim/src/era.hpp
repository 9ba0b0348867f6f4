#pragma once
// The era: all content of a realm (its data, built tables, foreign states, texts
// and people), read once from the era bundle and never changed afterwards.
//
// Modules fetch a top-level key of the era, a "part", decoded into their own record
// with `part<T>` (the era must have it) or `part_opt<T>` (it may lack it, or hold
// null). Both are instantiated beside each part's record (era/*.cpp); for a record
// of your own, include "era/part.hpp" where you call them.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/json/value.hpp>

#include "core/result.hpp"
#include "json/raw_text.hpp"
#include "era/built.hpp"

namespace sim::era {

// The era's money unit ("money"), not the state's money areas.
struct Money {
  static constexpr std::string_view kJsonName = "Money";
  std::string unit;
  template <class F>
  void fields(F& f) {
    f("unit", unit);
  }
};

// The locale's texts in the two languages kept: text key to text.
struct Locale {
  std::map<std::string, std::string> zh;
  std::map<std::string, std::string> en;
};

// The era bundle as decoded, before it is assembled.
struct EraFiles {
  static constexpr std::string_view kJsonName = "EraFiles";
  boost::json::object era;
  std::map<std::string, boost::json::object> parts;
  std::map<std::string, boost::json::value> foreign;
  boost::json::value names;
  BuiltFiles built;
  std::vector<boost::json::value> events;
  std::map<std::string, std::map<std::string, std::string>> locale;
  std::map<std::string, boost::json::value> people;
  template <class F>
  void fields(F& f) {
    f("era", era);
    f.def("parts", parts);
    f.def("foreign", foreign);
    f.def("names", names);
    f("built", built);
    f.def("events", events);
    f.def("locale", locale);
    f.def("people", people);
  }
};

class Era {
 public:
  // "era.json" merged with its part files, state strings scaled, foreign files in place.
  boost::json::object era;
  std::vector<boost::json::value> foreign;
  std::vector<ProvinceRow> provinces;
  std::vector<RouteRow> routes;
  std::vector<GoodRow> goods;
  std::vector<WorkshopRow> workshops;
  std::map<std::string, double> wages;
  std::optional<sim::json::RawText> counties;  // kept as its text until the counties read it
  boost::json::value names;
  std::vector<boost::json::value> events;
  Locale locale;
  std::map<std::string, boost::json::value> people;

  // The whole era from the bundle's UTF-8 JSON text, or the first fault.
  static Result<Era> from_bundle(std::string_view bytes);

  template <class T>
  Result<T> part(std::string_view name) const;
  template <class T>
  Result<std::optional<T>> part_opt(std::string_view name) const;

  // The top-level value under the name, if any.
  const boost::json::value* find(std::string_view name) const;
  // "newGame"."seat" when it is a text.
  std::optional<std::string_view> default_seat() const;
  // The text of "term.{key}" in Chinese, else in English, else the fallback.
  std::string term(std::string_view key, std::string_view fallback) const;

  // "the era's {}: {}".
  static Unexpected part_error(std::string_view name, const Error& e);

 private:
  static Result<Era> assemble_with(EraFiles files);
};

}  // namespace sim::era
