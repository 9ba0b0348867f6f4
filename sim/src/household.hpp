#pragma once
// The great houses' households.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.hpp"
#include "household/home_rec.hpp"
#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::household {

// The households' month.
Status month(const world::World& world, state::State& state, derived::Derived& derived);

// The exam stage held on that day: 0 prefectural, 1 departmental, 2 palace, 3 none. The
// examinations are not held yet: 3.
std::uint8_t exam_stage(const world::World& world, std::int32_t day);

// Whether the house's sons get the realm's schooling. The schooling of the foreign
// polities is not kept yet, so every house's sons get the realm's.
bool corvan_education(const world::World& world, const state::State& state, ids::HouseIx house);

// Whether the catch-a-son-in-law window is open on that day. It is not kept yet: never.
bool catch_window_open(const world::World& world, std::int32_t day);

// Why the kin cannot marry, or none. No reason is kept yet: none.
std::optional<std::string> unmarriageable(const world::World& world, const state::State& state,
                                          ids::HouseIx house, std::uint32_t kin);

// A marriage proposed by one household's kin to another household's member.
struct Proposal {
  Home from;  // the proposing household
  Home to;    // the household proposed to
  std::uint32_t id = 0;
  std::uint32_t kin = 0;     // the proposer's kin
  std::uint32_t spouse = 0;  // the member of `to` proposed to
  std::int32_t day = 0;
  bool operator==(const Proposal&) const = default;
};

// The open marriage proposals, in the order made. None is kept yet: empty.
std::span<const Proposal> proposals(const state::State& state);


// The exam record of a house's line.
struct Lineage {
  std::uint32_t juren = 0;   // passes of the prefectural exam
  std::uint32_t jinshi = 0;  // men who became jinshi and took office
};
// The house's lineage row; none while the households keep no rows.
std::optional<Lineage> lineage(const state::State& state, ids::HouseIx house);

// A marriage alliance of a house: partner 0 a family of a class (family 0 commoner,
// 1 gentry, 2 official), 1 a graduate, 2 a great house, 3 a merchant household, 4 a clan.
struct Alliance {
  std::uint8_t partner = 0;
  std::uint8_t family = 0;
};
// The house's marriage alliances. No marriages are kept yet: none.
std::vector<Alliance> alliances(const state::State& state, ids::HouseIx house);

// Ends the house's line for that reason. The households keep no lines yet: the house is
// only marked ended today and its score fixed.
Status end_line_as(const world::World& world, state::State& state, derived::Derived& derived,
                   ids::HouseIx house, std::string_view reason);
// The household's name. Merchant households are not kept yet: empty.
std::string name(const state::State& state, const Home& home);
// The kin id who would head the household after the present head; none while the
// households are not kept.
std::optional<std::uint32_t> pick_head(const state::State& state, const Home& home);
// Why the kin member may not marry now; none while the households are not kept.
std::optional<std::string> unmarriageable(const world::World& world, const state::State& state,
                                          const Home& home, std::uint32_t kin);

}  // namespace sim::household
