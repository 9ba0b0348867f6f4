#pragma once
// Saved records of this module, and the day's applied orders that the derived caches keep
// for the open game's answer (never saved).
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

// An order queued for the day part "commands"; its id comes from the state-wide counter, so
// a smaller id was queued earlier.
struct Command {
  std::uint32_t id = 0;
  ids::HouseIx house;
  Order order;
  SIM_FIELDS(id, house, order)
  bool operator==(const Command&) const = default;
};

// What one settlement of an order paid. A seam until the bargains are built.
struct Settlement {
  bool operator==(const Settlement&) const = default;
};

// The order was carried out, or kept to run later (a wait is done, not refused).
struct Done {
  std::vector<Settlement> settlements;  // the bargains struck, in the order struck
  std::optional<std::string> detail;    // a sentence for the player
  // Set by the waits that keep the order somewhere to run again; read by its keeper.
  std::uint8_t mark = 0;
  bool operator==(const Done&) const = default;
};
// The order was not carried out and nothing changed.
struct Refused {
  std::string reason;
  bool operator==(const Refused&) const = default;
};

// The result of an order: done, or refused with a reason.
struct Outcome : std::variant<Done, Refused> {
  using std::variant<Done, Refused>::variant;

  static Outcome done(std::string detail);
  static Outcome waits();
  static Outcome refused(std::string reason);
  // A refused outcome comes back unchanged and the settlements are dropped; a done one
  // gets those given appended, in order.
  static Outcome with_bargains(Outcome outcome, std::optional<Settlement> settlement);
  static Outcome with_bargains(Outcome outcome, std::optional<Settlement> first,
                               std::optional<Settlement> second);

  bool ok() const { return index() == 0; }
};

// One order carried out during the day, with its outcome, for the player's answer.
struct Applied {
  Order order;
  Outcome outcome;
  ids::HouseIx house;
  bool operator==(const Applied&) const = default;
};

}  // namespace sim::orders
