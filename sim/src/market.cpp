#include "market/curve_rec.hpp"
#include "market/curves_rec.hpp"
#include "market_rec.hpp"

namespace sim::market {

Curves Curves::make(curve::CurveCfg cfg, const Markets& /*markets*/) {
  Curves c;
  c.cfg = std::move(cfg);
  return c;
}

curve::CurveCfg curve::CurveCfg::from_world(const world::World& /*world*/) { return {}; }

}  // namespace sim::market
