#pragma once
// The world's storm plan of the sea: empty until the sea module is built.
namespace sim::sea::storms {

struct Plan {
  bool operator==(const Plan&) const = default;
};

}  // namespace sim::sea::storms
