#pragma once
// Saved records of the vault loans. Only the monthly figure exists until the module
// itself is built.
#include "save/codec.hpp"

namespace sim::loans {

struct Vault {
  double monthly = 0;  // the vault's yearly figure spread over twelve months
  SIM_FIELDS(monthly)
  bool operator==(const Vault&) const = default;
};

}  // namespace sim::loans
