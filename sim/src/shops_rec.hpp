#pragma once
// Saved records of this module. Each is an empty seam until the module itself is
// built; the state holds it in its place so that the save layout stays in order.
#include <variant>

#include "core/tagged.hpp"
#include "ids.hpp"
#include "save/codec.hpp"

namespace sim::shops {

struct Shops {
  SIM_NO_FIELDS()
  bool operator==(const Shops&) const = default;

  // Clears the local-stock flags of the house's shop at the market, as a warehouse opens
  // there. No shop is kept yet: nothing.
  void clear_local(ids::HouseIx house, ids::Mkt market);
};

// Who owns a shop or is addressed as a house: a great house (the player's or an
// automated one) or a non-player merchant agent.
namespace owner {
struct Played {
  ids::HouseIx house;
  SIM_TAG_ONE(Played, house)
};
struct Merchant {
  ids::Id id;
  SIM_TAG_ONE(Merchant, id)
};
}  // namespace owner
using Owner = std::variant<owner::Played, owner::Merchant>;

}  // namespace sim::shops
