#pragma once
// The neutral accounts: the state's holdings over a noted base, spent again, and the
// growth of the money outside circulation, minted again.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/result.hpp"
#include "court/bill.hpp"
#include "ids.hpp"
#include "neutral_rec.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::holders {
struct Holders;
}
namespace sim::derived {
struct Derived;
}

namespace sim::neutral {

// The centre, or a circuit with its number.
struct Place {
  std::optional<std::uint32_t> circuit;
  bool operator==(const Place&) const = default;
};

struct StateRow {
  Place place;
  ids::Area area;
  std::int64_t coin = 0;
  ids::Holder holder;
  bool home = false;
};

struct Draw {
  Place place;
  std::int64_t amount = 0;
  ids::Holder holder;
  bool home = false;
  bool operator==(const Draw&) const = default;
};

// The court's bill of the month: an amount per fiscal head and the heads' market weights.
struct Bill {
  std::vector<double> by_head;
  court::Weights weights;
};

struct Placed {
  Place place;
  bool home = false;
};

std::optional<Placed> place_of(const holders::Holders& holders, ids::Holder h);
// Every holder with a place, ascending.
std::vector<StateRow> state_rows(const holders::Holders& holders);
void note(const world::World& world, state::State& state);
void year_start(const world::World& world, state::State& state);
void mint_month(const world::World& world, state::State& state);

// The draws that spend an area's surplus over the noted base: each row gives its share
// of the surplus, by its gain over its base, at most the gain; largest first.
std::vector<Draw> draws(const std::vector<StateRow>& rows,
                        const std::vector<std::pair<std::uint32_t, std::int64_t>>& base,
                        std::int64_t noted_total, double least);

// The province and county markets of the circuit in the money area, ascending.
std::vector<ids::Mkt> circuit_markets(const world::World& world, std::uint32_t circuit,
                                      ids::Area area);

// Spends every area's surplus over the noted base on the court's other parts, once the base
// is noted and the state's spending is switched on.
Status state_month(const world::World& world, state::State& state, derived::Derived& derived);
// The spending of `state_month` for a bill already made up.
Status spend(const world::World& world, state::State& state, derived::Derived& derived,
             const Bill& bill, std::span<const court::OtherPart> parts);

}  // namespace sim::neutral
