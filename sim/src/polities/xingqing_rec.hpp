#pragma once
// Saved records of this module. Each is an empty seam until the module itself is
// built; the state holds it in its place so that the save layout stays in order.
#include "save/codec.hpp"

namespace sim::polities::xingqing {

struct Lease {
  SIM_NO_FIELDS()
  bool operator==(const Lease&) const = default;
};

struct Signing {
  SIM_NO_FIELDS()
  bool operator==(const Signing&) const = default;
};

struct FirstTerm {
  SIM_NO_FIELDS()
  bool operator==(const FirstTerm&) const = default;
};

}  // namespace sim::polities::xingqing
