#pragma once
// Saved records of this module. Each is an empty seam until the module itself is
// built; the state holds it in its place so that the save layout stays in order.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "ids.hpp"
#include "save/codec.hpp"

namespace sim::orders {

struct Command {
  SIM_NO_FIELDS()
  bool operator==(const Command&) const = default;
};

// One order applied during the day.
struct Applied {
  SIM_NO_FIELDS()
  bool operator==(const Applied&) const = default;
};

// An order as kept in queues. Until the orders are built it carries what waiting for
// handling reads of it: its wire type, its source and the convoy and market it names.
struct Order {
  std::string type;         // e.g. "store"
  std::uint8_t source = 4;  // 0 the player, 1 automation, 2 an outside agent, 3 a plan, 4 none
  std::uint32_t convoy = 0;
  ids::Mkt market;
  SIM_FIELDS(type, source, convoy, market)
  bool operator==(const Order&) const = default;
};

// What one settlement of an order paid. A seam until the orders are built.
struct Settlement {
  bool operator==(const Settlement&) const = default;
};

struct Done {
  std::vector<Settlement> settlements;
  std::string message;
  std::uint8_t flag = 0;
  bool operator==(const Done&) const = default;
};
struct Refused {
  std::string reason;
  bool operator==(const Refused&) const = default;
};
// The result of an order: done, or refused with a reason.
using Outcome = std::variant<Done, Refused>;

}  // namespace sim::orders
