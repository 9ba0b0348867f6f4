#pragma once
// Saved records of this module. Each is an empty seam until the module itself is
// built; the state holds it in its place so that the save layout stays in order.
#include <variant>

#include "core/tagged.hpp"
#include "people/council_rec.hpp"
#include "save/codec.hpp"

namespace sim::people::post {

struct Posts {
  SIM_NO_FIELDS()
  bool operator==(const Posts&) const = default;
};

// The party a man or the senior woman calls on.
namespace on {
struct Officials {
  SIM_TAG_UNIT(Officials)
};
struct Clerks {
  SIM_TAG_UNIT(Clerks)
};
struct Trade {
  SIM_TAG_UNIT(Trade)
};
struct Household {
  council::Councillor councillor;
  SIM_TAG_ONE(Household, councillor)
};
}  // namespace on
using On = std::variant<on::Officials, on::Clerks, on::Trade, on::Household>;

}  // namespace sim::people::post
