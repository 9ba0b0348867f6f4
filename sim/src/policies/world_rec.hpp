#pragma once
// The state policies' part of the world; none when the era has none. Only the list of
// policies and their dated periods are kept so far: the service money, the yamen draft,
// the tea agency and the regimes are read when their modules are built.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/result.hpp"
#include "world/txt.hpp"

namespace sim::world {
struct World;
}

namespace sim::policies {

struct PolicyDef {
  static constexpr std::string_view kJsonName = "PolicyDef";
  std::string id;
  world::Txt name;
  // [from, until] date texts; a day lies in the period when from <= day < until.
  std::vector<std::array<std::string, 2>> periods;
  template <class F>
  void fields(F& f) {
    f("id", id);
    f("name", name);
    f("periods", periods);
  }
  bool operator==(const PolicyDef&) const = default;
};

struct Cfg {
  static constexpr std::string_view kJsonName = "Cfg";
  std::vector<PolicyDef> list;
  template <class F>
  void fields(F& f) {
    f("list", list);
  }
  bool operator==(const Cfg&) const = default;
};

struct PolicyWorld {
  Cfg cfg;
  // Per policy, its periods as (from day, until day).
  std::vector<std::vector<std::pair<std::int32_t, std::int32_t>>> periods;

  bool operator==(const PolicyWorld&) const = default;

  // The index of the first policy of that id.
  std::optional<std::size_t> index_of(std::string_view id) const;
  // Whether the day lies in one of the policy's periods.
  bool dated_in_force(std::size_t policy, std::int32_t day) const;

  static Result<std::optional<PolicyWorld>> build(const world::World& world);
};

}  // namespace sim::policies
