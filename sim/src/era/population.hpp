#pragma once
// The era's population part ("population"): registered households by year, the
// placement of the standing army's men, and the grain record of harvest and tenancy.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/json/value.hpp>

namespace sim::world::build {

struct Register {
  static constexpr std::string_view kJsonName = "Register";
  double year = 0;
  double households = 0;
  template <class F>
  void fields(F& f) {
    f("year", year);
    f("households", households);
  }
};

struct MonthlyRation {
  static constexpr std::string_view kJsonName = "MonthlyRation";
  double jinjun = 0;
  double xiangjun = 0;
  template <class F>
  void fields(F& f) {
    f("jinjun", jinjun);
    f("xiangjun", xiangjun);
  }
};

struct Jiuliang {
  static constexpr std::string_view kJsonName = "Jiuliang";
  double atBorder = 0;
  template <class F>
  void fields(F& f) {
    f("atBorder", atBorder);
  }
};

struct RouteOwn {
  static constexpr std::string_view kJsonName = "RouteOwn";
  std::string route;
  template <class F>
  void fields(F& f) {
    f("route", route);
  }
};

struct ShaanxiRoute {
  static constexpr std::string_view kJsonName = "ShaanxiRoute";
  std::string id;
  std::map<std::string, double> stations;
  template <class F>
  void fields(F& f) {
    f("id", id);
    f.def("stations", stations);
  }
};

struct ShaanxiPlacement {
  static constexpr std::string_view kJsonName = "ShaanxiPlacement";
  Jiuliang jiuliang;
  std::optional<RouteOwn> routeOwn;
  std::vector<ShaanxiRoute> routes;
  template <class F>
  void fields(F& f) {
    f("jiuliang", jiuliang);
    f.def("routeOwn", routeOwn);
    f.def("routes", routes);
  }
};

struct Placement {
  static constexpr std::string_view kJsonName = "Placement";
  std::optional<double> manRation;
  std::optional<double> xiangjunDependants;
  std::optional<double> family;
  std::optional<MonthlyRation> monthlyRation;
  std::optional<ShaanxiPlacement> shaanxi;
  template <class F>
  void fields(F& f) {
    f.def("manRation", manRation);
    f.def("xiangjunDependants", xiangjunDependants);
    f.def("family", family);
    f.def("monthlyRation", monthlyRation);
    f.def("shaanxi", shaanxi);
  }
};

// ---- the grain record ----------------------------------------------------------

struct HarvestGroup {
  static constexpr std::string_view kJsonName = "HarvestGroup";
  std::string staple;
  std::optional<double> share;
  // Good id to number, as written; the world builder reads each value.
  boost::json::object goods;
  template <class F>
  void fields(F& f) {
    f("staple", staple);
    f.def("share", share);
    f("goods", goods);
  }
};

struct Share {
  static constexpr std::string_view kJsonName = "Share";
  double share = 0;
  template <class F>
  void fields(F& f) {
    f("share", share);
  }
};

struct WinterCrop {
  static constexpr std::string_view kJsonName = "WinterCrop";
  std::string staple;
  double rate = 0;
  template <class F>
  void fields(F& f) {
    f("staple", staple);
    f("rate", rate);
  }
};

struct Tenancy {
  static constexpr std::string_view kJsonName = "Tenancy";
  double rate = 0;
  std::map<std::string, double> circuits;
  double default_ = 0;  // "default"
  std::optional<WinterCrop> winterCrop;
  template <class F>
  void fields(F& f) {
    f("rate", rate);
    f.def("circuits", circuits);
    f("default", default_);
    f.def("winterCrop", winterCrop);
  }
};

struct EraHarvest {
  static constexpr std::string_view kJsonName = "EraHarvest";
  double total = 0;
  std::optional<std::string> distribute;
  std::vector<HarvestGroup> groups;
  std::map<std::string, double> seed;
  std::map<std::string, double> feed;
  std::optional<Share> storage;
  Tenancy tenancy;
  template <class F>
  void fields(F& f) {
    f("total", total);
    f.def("distribute", distribute);
    f.def("groups", groups);
    f.def("seed", seed);
    f.def("feed", feed);
    f.def("storage", storage);
    f("tenancy", tenancy);
  }
};

struct OneCrop {
  static constexpr std::string_view kJsonName = "OneCrop";
  std::vector<std::string> provinces;
  template <class F>
  void fields(F& f) {
    f.def("provinces", provinces);
  }
};

struct PopulationGrain {
  static constexpr std::string_view kJsonName = "PopulationGrain";
  std::optional<EraHarvest> harvest;
  std::optional<OneCrop> oneCrop;
  template <class F>
  void fields(F& f) {
    f.def("harvest", harvest);
    f.def("oneCrop", oneCrop);
  }
};

// ---- the part --------------------------------------------------------------------

struct PopulationCfg {
  static constexpr std::string_view kJsonName = "PopulationCfg";
  std::vector<Register> registers;
  std::optional<Placement> placement;
  std::optional<PopulationGrain> grain;
  template <class F>
  void fields(F& f) {
    f.def("registers", registers);
    f.def("placement", placement);
    f.def("grain", grain);
  }
};

}  // namespace sim::world::build
