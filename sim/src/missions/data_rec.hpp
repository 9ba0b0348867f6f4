#pragma once
// The era's missions, as the world holds them. Empty until the module is built.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.hpp"
#include "world/txt.hpp"

namespace sim::world {
struct World;
}

namespace sim::missions::data {

struct Plan {
  std::string id;
  std::string opening_kind;  // the kind of house its opening makes ("shopkeeper", ...)
  std::string date;          // its opening date text
  bool operator==(const Plan&) const = default;
};

// A mission text: a draft and a writer's version, each in Chinese and English.
struct Words {
  static constexpr std::string_view kJsonName = "Words";
  std::string intent;
  world::Txt draft;
  world::Txt improved;
  std::string note;
  template <class F>
  void fields(F& f) {
    f.def("intent", intent);
    f("draft", draft);
    f.def("improved", improved);
    f.def("note", note);
  }
  bool operator==(const Words&) const = default;
};

// Checks the length of both versions of a text against its bounds (Chinese characters,
// then English words). Texts are not measured yet, so every text passes.
Status text(const Words& words, std::string_view name, std::uint64_t least_zh,
            std::uint64_t most_zh, std::uint64_t least_en, std::uint64_t most_en);

// Every mission of the era, in era order.
Result<std::vector<Plan>> build(const world::World& world);

}  // namespace sim::missions::data
