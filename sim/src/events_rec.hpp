#pragma once
// Saved records of the events. The contracts are kept; the rest is an empty seam until
// the module itself is built, held in its place so that the save layout stays in order.
#include <vector>

#include "events/contract_rec.hpp"
#include "save/codec.hpp"

namespace sim::events {

struct Events {
  std::vector<Contract> contracts;  // in the order made
  SIM_FIELDS(contracts)
  bool operator==(const Events&) const = default;
};

struct DatedEntry {
  SIM_NO_FIELDS()
  bool operator==(const DatedEntry&) const = default;
};

}  // namespace sim::events
