#pragma once
// The price curves' configuration, built from the world. Only the set-price response
// rows are here yet; the market module adds the rest in their places.
#include <cstdint>
#include <vector>

#include "save/codec.hpp"

namespace sim::world {
struct World;
}

namespace sim::market::curve {

// A set-price response of one cell.
struct Response {
  std::uint64_t market = 0;
  std::uint64_t good = 0;
  double exponent = 0;
  std::uint8_t flag = 0;
  SIM_FIELDS(market, good, exponent, flag)
  bool operator==(const Response&) const = default;
};

struct CurveCfg {
  std::vector<Response> responses;
  bool operator==(const CurveCfg&) const = default;

  static CurveCfg from_world(const world::World& world);
};

}  // namespace sim::market::curve
