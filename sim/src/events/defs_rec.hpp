#pragma once
// The era's event definitions, as the world holds them. Empty until the module is built.
#include <boost/json/value.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.hpp"

namespace sim::era {
class Era;
}

namespace sim::events::defs {

struct Defs {
  bool operator==(const Defs&) const = default;

  // The index of the definition with that id; none while no definition is read.
  std::optional<std::uint32_t> find(std::string_view id) const;
  // The id text of the definition at that index; empty beyond the definitions.
  std::string id_of(std::uint32_t def) const;

  // The era's event files in bundle order, and the era itself.
  static Result<Defs> parse(const std::vector<boost::json::value>& files, const era::Era& era);
};

}  // namespace sim::events::defs
