#pragma once
// The era's consumer categories of goods ("categories"), in the era's order; the
// first must be the grain category.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/json/value.hpp>

namespace sim::world {

struct Above {
  static constexpr std::string_view kJsonName = "Above";
  double from = 0;
  double rung = 0;
  template <class F>
  void fields(F& f) {
    f("from", from);
    f("rung", rung);
  }
};

struct PlacedCfg {
  static constexpr std::string_view kJsonName = "PlacedCfg";
  std::string good;
  std::vector<std::string> provinces;
  bool makers = false;
  std::string source;
  template <class F>
  void fields(F& f) {
    f("good", good);
    f.def("provinces", provinces);
    f.def("makers", makers);
    f.def("source", source);
  }
};

struct CategoryCfg {
  static constexpr std::string_view kJsonName = "CategoryCfg";
  std::string id;
  std::vector<std::string> customary;
  double tier = 0;
  std::optional<double> rung;
  std::optional<std::vector<Above>> above;
  std::optional<double> fineRung;
  // Class name to number, as written.
  std::optional<boost::json::object> byClass;
  std::optional<std::string> byClassSource;
  std::optional<double> perHead;
  std::optional<double> perHeadElasticity;
  std::optional<bool> surplus;
  std::optional<std::string> surplusSource;
  std::optional<std::vector<PlacedCfg>> placed;
  std::string source;
  template <class F>
  void fields(F& f) {
    f("id", id);
    f("customary", customary);
    f("tier", tier);
    f.def("rung", rung);
    f.def("above", above);
    f.def("fineRung", fineRung);
    f.def("byClass", byClass);
    f.def("byClassSource", byClassSource);
    f.def("perHead", perHead);
    f.def("perHeadElasticity", perHeadElasticity);
    f.def("surplus", surplus);
    f.def("surplusSource", surplusSource);
    f.def("placed", placed);
    f.def("source", source);
  }
};

}  // namespace sim::world
