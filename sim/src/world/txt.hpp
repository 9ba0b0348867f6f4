#pragma once
// Two small values the era data, the world and the views share: a text in Chinese
// and English, and a season window of one or two ranges of days.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/result.hpp"

namespace sim::json {
class In;
}
namespace boost::json {
class value;
}

namespace sim::world {

struct Txt {
  static constexpr std::string_view kJsonName = "Txt";
  std::string zh;
  std::string en;
  template <class F>
  void fields(F& f) {
    f("zh", zh);
    f("en", en);
  }
  bool operator==(const Txt&) const = default;
};

// One range [from, to], or two ranges in their given order.
struct Window {
  std::array<double, 2> first{};
  std::optional<std::array<double, 2>> second;
  bool operator==(const Window&) const = default;
  // A pair of numbers, or a list of one or two pairs.
  static Status read_json(json::In& in, Window& out);
};

// {"zh": ..., "en": ...}, in that order.
boost::json::value to_json(const Txt& text);
// [from, to], or [[from, to], [from, to]]; a number that is not finite as null.
boost::json::value to_json(const Window& window);

}  // namespace sim::world
