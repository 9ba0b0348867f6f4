#pragma once
// What the transit offices do with goods hidden from them: their terms for hidden goods
// and the search at an office. The commercial tax's plan is not read yet, so no office has
// terms and none searches.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/result.hpp"
#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::shangshui {

struct HiddenTerms {
  double fine_rate = 0;         // of the value found
  double share_found = 0;       // of the hidden goods, when a finding is not whole
  std::vector<bool> exempt;     // by good: the check on official names passes it over
  double threshold = 0;         // least value the check on official names looks at
  std::vector<std::uint8_t> whole_at;  // by market: 1 where a finding takes everything
  std::int32_t start = 0;       // first day whole findings apply
};

// None while the commercial tax's plan is not read.
const HiddenTerms* hidden_terms(const world::World& world);

// The market where the realm's offices act even when a power holds it; none yet.
std::optional<ids::Mkt> offices_always_act(const world::World& world);

}  // namespace sim::shangshui

namespace sim::shangshui::penalty {

// What a search found: the share of the hidden goods, where they are forfeited, whether
// the vessels go too, and the official who found them, if one did.
struct Finding {
  double share = 0;
  ids::Mkt market;
  bool vessels = false;
  std::optional<std::string> official;  // person key
};

// Whether the office at `market` searches the convoy carrying `weight` jin of hidden goods,
// and what it finds; none when it does not search. No office searches yet.
Result<std::optional<Finding>> search(const world::World& world, state::State& state,
                                      ids::HouseIx house, std::uint32_t convoy, ids::Mkt market,
                                      double weight);

}  // namespace sim::shangshui::penalty
