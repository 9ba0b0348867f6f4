#pragma once
// Saved records of the firm. Only what the sale settlements already reach is here;
// the module adds the rest when it is built.
#include <cstdint>

#include "save/codec.hpp"

namespace sim::firm {

struct Firm {
  std::int64_t rent_sales = 0;  // great houses' net proceeds from rent-stock sales, wen
  SIM_FIELDS(rent_sales)
  bool operator==(const Firm&) const = default;
};

}  // namespace sim::firm
