#pragma once
// The Qingtang market, which the open game's world factory fills from the era. Empty until the
// module is built.

namespace sim::polities::qingtang {

struct Market {
  bool operator==(const Market&) const = default;
};

}  // namespace sim::polities::qingtang
