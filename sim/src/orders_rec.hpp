#pragma once
// Saved records of this module. `Command` and `Applied` are empty seams until the queue
// and the day's applying of orders are built; the state holds them in their place so
// that the save layout stays in order.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "ids.hpp"
#include "orders/kind_rec.hpp"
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

// An order with who gave it, under which system and with what note. Its saved form puts
// the origin first and packs `by` with `origin_value`, so it is written by hand.
struct Order {
  // A cap in wen on what a convoy purchase made by this order may spend on its bill.
  std::optional<std::int64_t> origin_value;
  Kind kind;
  std::optional<By> by;
  std::optional<System> system;
  std::optional<std::string> note;  // a plan rule's id, or a tag of the automation
  bool bad_goods = false;
  bool official_goods = false;
  bool operator==(const Order&) const = default;

  void save(save::Writer& w) const;
  void load(save::Reader& r);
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
