#pragma once
// What the world builder takes of the era's two-tax ("twoTax"): the realm's grain of
// the summer and autumn terms, its split among groups of circuits, and extra levies.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sim::world::twotax_due {

struct SummerAutumn {
  static constexpr std::string_view kJsonName = "SummerAutumn";
  double summer = 0;
  double autumn = 0;
  template <class F>
  void fields(F& f) {
    f("summer", summer);
    f("autumn", autumn);
  }
};

struct ByCircuit {
  static constexpr std::string_view kJsonName = "ByCircuit";
  std::vector<std::string> circuits;
  double summer = 0;
  double autumn = 0;
  template <class F>
  void fields(F& f) {
    f("circuits", circuits);
    f("summer", summer);
    f("autumn", autumn);
  }
};

struct Levy {
  static constexpr std::string_view kJsonName = "Levy";
  std::vector<std::string> circuits;
  std::vector<std::string> exempt;
  double grain = 0;
  template <class F>
  void fields(F& f) {
    f("circuits", circuits);
    f.def("exempt", exempt);
    f("grain", grain);
  }
};

struct TwoTaxCfg {
  static constexpr std::string_view kJsonName = "TwoTaxCfg";
  SummerAutumn grain;
  std::optional<std::vector<ByCircuit>> byCircuit;
  std::vector<Levy> levies;
  template <class F>
  void fields(F& f) {
    f("grain", grain);
    f.def("byCircuit", byCircuit);
    f.def("levies", levies);
  }
};

}  // namespace sim::world::twotax_due
