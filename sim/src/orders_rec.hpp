#pragma once
// Saved records of this module. `Command` and `Applied` are empty seams until the queue
// and the day's applying of orders are built; the state holds them in their place so
// that the save layout stays in order.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "ids.hpp"
#include "orders/values_rec.hpp"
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

struct Kind;

// An order's kind, held apart. The kinds are many and large; a record that holds an
// order (a convoy's pending orders, the handling book) should not make every source that
// sees the state compile them. The box copies and compares by value; it starts as the
// first kind, and like any moved-from value a moved-from box may only be assigned or
// destroyed.
class KindBox {
 public:
  KindBox();
  KindBox(const Kind& kind);  // NOLINT(google-explicit-constructor): a kind is its box's value
  KindBox(Kind&& kind);       // NOLINT(google-explicit-constructor)
  KindBox(const KindBox& other);
  KindBox(KindBox&& other) noexcept;
  KindBox& operator=(const KindBox& other);
  KindBox& operator=(KindBox&& other) noexcept;
  KindBox& operator=(const Kind& kind);
  KindBox& operator=(Kind&& kind);
  ~KindBox();

  const Kind& operator*() const { return *p_; }
  Kind& operator*() { return *p_; }
  const Kind* operator->() const { return p_.get(); }
  Kind* operator->() { return p_.get(); }

  bool operator==(const KindBox& other) const;

 private:
  std::unique_ptr<Kind> p_;
};

// An order with who gave it, under which system and with what note. Its saved form puts
// the origin first and packs `by` with `origin_value`, so it is written by hand.
struct Order {
  // A cap in wen on what a convoy purchase made by this order may spend on its bill.
  std::optional<std::int64_t> origin_value;
  KindBox kind;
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
