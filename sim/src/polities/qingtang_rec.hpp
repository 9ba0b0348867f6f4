#pragma once
// The Qingtang market, which the open game's world factory fills from the era.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "ids.hpp"
#include "world/txt.hpp"

namespace sim::polities::qingtang {

// The dealer's terms for one good.
struct Offer {
  static constexpr std::string_view kJsonName = "Offer";
  double stock = 0;
  double ask = 0;
  double bid = 0;
  template <class F>
  void fields(F& f) {
    f("stock", stock);
    f("ask", ask);
    f("bid", bid);
  }
  bool operator==(const Offer&) const = default;
};

struct Market {
  std::string circuit;
  std::string office_name;
  world::Txt frontier_name;
  world::Txt prefecture_name;
  world::Txt renamed_name;
  std::uint64_t cash = 0;  // whole wen
  std::map<ids::Good, Offer> offers;
  std::uint32_t holder_row = 0;
  ids::Edge road;
  std::int32_t occupied = 0;
  std::int32_t withdrawn = 0;
  std::int32_t retaken = 0;
  std::int32_t renamed = 0;
  ids::Mkt reserve;
  ids::Mkt market;
  bool operator==(const Market&) const = default;
};

}  // namespace sim::polities::qingtang
