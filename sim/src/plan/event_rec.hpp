#pragma once
// One event of the houses' standing plans: a rule that gave (or tried to give) an order,
// or a review with its reasons. Kept only among the derived caches, never saved.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "ids.hpp"
#include "orders_rec.hpp"

namespace sim::plan {

// A rule's order and how it went. An order that never became one is kept as the compact
// JSON text of the order object.
struct RuleEvent {
  std::variant<orders::Order, std::string> order;
  std::string rule;
  std::optional<std::string> note;  // the refusal reason or the done outcome's message
  std::int32_t day = 0;
  ids::HouseIx house;
  bool ok = false;
  bool pending = false;  // it ran from a convoy's list of orders waiting for its arrival
  bool operator==(const RuleEvent&) const = default;
};

// One reason a review found.
struct Reason {
  std::string trigger;
  std::string key;
  std::string text;
  std::int32_t day = 0;
  bool operator==(const Reason&) const = default;
};

// The reasons a review found that were not there at the one before.
struct ReviewEvent {
  ids::HouseIx house;
  std::int32_t day = 0;
  std::vector<Reason> reasons;
  bool operator==(const ReviewEvent&) const = default;
};

struct Event {
  std::variant<RuleEvent, ReviewEvent> v;
  bool operator==(const Event&) const = default;
};

}  // namespace sim::plan
