#pragma once
// The naming lists of the era, from which families and houses take their names.
#include <string>
#include <string_view>
#include <vector>

#include "core/result.hpp"

namespace sim::world {
struct World;
}

namespace sim::house::kin {

struct Names {
  std::vector<std::string> surnames;
  std::vector<std::string> given;
  std::vector<std::string> female;
  std::string outsider = "{surname}";  // an outsider's surname, from the house's
  std::string house = "{surname}";     // a house's name, from its surname
  bool operator==(const Names&) const = default;

  // The era's "naming" object; a missing object or list gives an empty list, a missing
  // template "{surname}".
  static Result<Names> of(const world::World& world);
};

// The template with every "{surname}" replaced by the surname.
std::string with_surname(std::string_view pattern, std::string_view surname);

}  // namespace sim::house::kin
