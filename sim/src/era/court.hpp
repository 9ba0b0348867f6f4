#pragma once
// The era's court coinage ("court"): the court mint's yearly figure and copper, the
// mints, the casting terms and the inner account's figures.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/json/value.hpp>

namespace sim::mint {

struct MintRow {
  static constexpr std::string_view kJsonName = "MintRow";
  std::string at;
  double quota = 0;
  // None means copper.
  std::optional<std::string> metal;
  // None means 1.
  std::optional<double> to_copper;
  template <class F>
  void fields(F& f) {
    f("at", at);
    f("quota", quota);
    f.def("metal", metal);
    f.def("toCopper", to_copper);
  }
};

struct CastingRow {
  static constexpr std::string_view kJsonName = "CastingRow";
  std::optional<double> metal;
  std::optional<double> cost;
  std::optional<double> copper;
  std::optional<double> work;
  std::optional<std::map<std::string, double>> materials;
  template <class F>
  void fields(F& f) {
    f.def("metal", metal);
    f.def("cost", cost);
    f.def("copper", copper);
    f.def("work", work);
    f.def("materials", materials);
  }
};

struct CopperCfg {
  static constexpr std::string_view kJsonName = "CopperCfg";
  double jinPerString = 0;
  double string = 0;
  double price = 0;
  template <class F>
  void fields(F& f) {
    f("jinPerString", jinPerString);
    f("string", string);
    f("price", price);
  }
};

struct MintCfg {
  static constexpr std::string_view kJsonName = "MintCfg";
  double perYear = 0;
  std::optional<CopperCfg> copper;
  template <class F>
  void fields(F& f) {
    f("perYear", perYear);
    f.def("copper", copper);
  }
};

struct InnerCfg {
  static constexpr std::string_view kJsonName = "InnerCfg";
  double mintShare = 0;
  double jiaoPerYear = 0;
  double coin = 0;
  template <class F>
  void fields(F& f) {
    f("mintShare", mintShare);
    f("jiaoPerYear", jiaoPerYear);
    f("coin", coin);
  }
};

struct CourtCfg {
  static constexpr std::string_view kJsonName = "CourtCfg";
  std::optional<MintCfg> mint;
  // Mint records (`MintRow`), read by the mint plan, or the plain names of the mint
  // markets, read by the court's plan.
  std::vector<boost::json::value> mints;
  CastingRow casting;
  std::optional<InnerCfg> inner;
  template <class F>
  void fields(F& f) {
    f.def("mint", mint);
    f.def("mints", mints);
    f("casting", casting);
    f.def("inner", inner);
  }
};

}  // namespace sim::mint
