#pragma once
// The era's event definitions, as the world holds them. Empty until the module is built.
#include <boost/json/value.hpp>
#include <vector>

#include "core/result.hpp"

namespace sim::era {
class Era;
}

namespace sim::events::defs {

struct Defs {
  bool operator==(const Defs&) const = default;

  // The era's event files in bundle order, and the era itself.
  static Result<Defs> parse(const std::vector<boost::json::value>& files, const era::Era& era);
};

}  // namespace sim::events::defs
