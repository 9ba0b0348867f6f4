#pragma once
// Paper claims that travel with coin.
#include "save/codec.hpp"

namespace sim::money_areas::claims {

struct PaperClaims {
  SIM_NO_FIELDS()
  bool operator==(const PaperClaims&) const = default;
};

}  // namespace sim::money_areas::claims
