#pragma once
// The price-curve cache of the market grid, kept among the derived caches. Only its
// configuration is here yet; the market module adds the curves themselves.
#include "market/curve_rec.hpp"

namespace sim::market {

struct Markets;

struct Curves {
  curve::CurveCfg cfg;
  bool operator==(const Curves&) const = default;

  // The cache over a configuration and a grid, every cell marked for rebuilding.
  static Curves make(curve::CurveCfg cfg, const Markets& markets);
};

}  // namespace sim::market
