#pragma once
// The world's rows of classes, goods and workshops.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/result.hpp"
#include "era/built.hpp"
#include "ids.hpp"
#include "world/txt.hpp"

namespace sim::json {
class In;
}

namespace sim::world {

// A class's role: one role name, or a list of them.
struct RoleField {
  std::vector<std::string> names;
  bool list = false;
  bool has(std::string_view role) const;
  static Status read_json(json::In& in, RoleField& out);
  bool operator==(const RoleField&) const = default;
};

struct ClassInfo {
  static constexpr std::string_view kJsonName = "ClassInfo";
  std::string id;
  RoleField role;
  Txt name;
  // The era's share of a province's people where the province gives none; after the
  // build, the share the province rows give the class across the realm.
  double share = 0;
  std::optional<bool> outside_register;
  double grain_per_head = 0;
  std::string source;
  template <class F>
  void fields(F& f) {
    f("id", id);
    f("role", role);
    f("name", name);
    f("share", share);
    f("outsideRegister", outside_register);
    f("grainPerHead", grain_per_head);
    f.def("source", source);
  }
};

// An input of a good or a workshop: the good and how much of it one unit takes.
using Input = std::pair<ids::Good, double>;

struct GoodInfo {
  // The good's own harvest window, from the era's grains or crop calendar.
  std::optional<std::array<double, 2>> window;
  era::GoodRow row;
  std::string id;
  std::string category;
  std::vector<Input> inputs;
  double base_price = 0;
  double weight_jin = 0;
  double norm_out = 0;
  ids::Cls producer;
  bool grain = false;
};

struct Workshop {
  era::WorkshopRow row;
  std::vector<Input> inputs;
  ids::Good output;
};

}  // namespace sim::world
