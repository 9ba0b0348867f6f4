#pragma once
// The market book's dealings of the day not yet folded into its books. Empty until the module is built.
#include "save/codec.hpp"

namespace sim::information::market_book {

struct Dealings {
  SIM_NO_FIELDS()
  bool operator==(const Dealings&) const = default;
};

}  // namespace sim::information::market_book
