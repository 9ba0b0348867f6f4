#pragma once
// The border part of the world; none when the era has no border. Only the partners' own
// markets and the table of border markets are kept so far.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/result.hpp"
#include "ids.hpp"

namespace sim::world {
struct World;
}

namespace sim::border {

// A foreign state the realm trades with overland.
struct Partner {
  ids::Mkt market;  // its own market
  bool operator==(const Partner&) const = default;
};

struct BorderWorld {
  std::vector<Partner> partners;  // a partner's index here is its index everywhere
  // Per market: the partner whose border market it is; none for any other market.
  std::vector<std::optional<std::uint8_t>> partner_by_place;
  bool operator==(const BorderWorld&) const = default;

  // The partner trading at `market` as its border market; none for any other market.
  std::optional<std::uint8_t> partner_at(ids::Mkt market) const;
  // The partner's own market; a partner beyond the list is a broken invariant.
  ids::Mkt market_of(std::uint8_t partner) const;

  static Result<std::optional<BorderWorld>> build(const world::World& world);
};

}  // namespace sim::border
