#pragma once
// The era's rent part ("rent"): the office land of each group of circuits.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sim::world::build {

struct OfficeLandRow {
  static constexpr std::string_view kJsonName = "OfficeLandRow";
  std::vector<std::string> circuits;
  double qing = 0;
  template <class F>
  void fields(F& f) {
    f("circuits", circuits);
    f("qing", qing);
  }
};

struct OfficeLand {
  static constexpr std::string_view kJsonName = "OfficeLand";
  std::vector<OfficeLandRow> byCircuit;
  template <class F>
  void fields(F& f) {
    f("byCircuit", byCircuit);
  }
};

struct RentCfg {
  static constexpr std::string_view kJsonName = "RentCfg";
  std::optional<OfficeLand> officeLand;
  template <class F>
  void fields(F& f) {
    f.def("officeLand", officeLand);
  }
};

}  // namespace sim::world::build
