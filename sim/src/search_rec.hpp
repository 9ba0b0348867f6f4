#pragma once
// The trade search's working tables. Empty until the module is built.
#include "save/codec.hpp"

namespace sim::search {

struct Search {
  SIM_NO_FIELDS()
  bool operator==(const Search&) const = default;
};

}  // namespace sim::search
