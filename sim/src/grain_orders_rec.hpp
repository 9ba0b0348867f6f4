#pragma once
// The grain orders in force: embargoes and price caps on grain, kept with the state.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "save/codec.hpp"

namespace sim::grain_orders {

struct GrainOrder {
  std::string id;
  bool embargo = false;  // else a price cap
  std::vector<std::uint16_t> provinces;  // market rows, sorted, without duplicates
  std::optional<double> factor;          // the cap in curve units, for caps without `caps`
  // One row per province, one value per grain good of the world's list.
  std::optional<std::vector<std::vector<double>>> caps;
  // Markets grain may not go to; none means no grain leaves at all.
  std::optional<std::vector<std::uint16_t>> to;
  std::int32_t until = 0;  // lifted by the first daily close on or after this day
  SIM_FIELDS(id, embargo, provinces, factor, caps, to, until)
  bool operator==(const GrainOrder&) const = default;
};

// In the order they were made.
struct GrainOrders {
  std::vector<GrainOrder> orders;
  SIM_FIELDS(orders)
  bool operator==(const GrainOrders&) const = default;
};

}  // namespace sim::grain_orders
