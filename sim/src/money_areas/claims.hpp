#pragma once
// Paper claims that travel with coin: per holder, lots of paper notes by area and term.
// A lot's `value` is the face the notes carry; its `face` is the coin of the holder's
// balance that they make up (the part a payment with notes hands over).
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "ids.hpp"
#include "save/codec.hpp"

namespace sim::ledger {
struct Accounts;
}
namespace sim::state {
struct State;
}

namespace sim::money_areas::claims {

// (area, term); terms are signed, so a term before 0 comes first.
using LotKey = std::pair<std::uint8_t, std::int32_t>;

struct Lot {
  std::int64_t value = 0;  // the notes' face
  std::int64_t face = 0;   // the coin they make up
  SIM_FIELDS(value, face)
  bool operator==(const Lot&) const = default;
};

// One holder's lot of a term, as `PaperClaims::of` lists it.
struct Held {
  ids::Holder holder;
  std::int64_t face = 0;  // the notes' face
  std::int64_t coin = 0;  // the coin they make up
  bool operator==(const Held&) const = default;
};

// Notes of a coming term set aside to pay frontier deliveries.
struct NorthwestAllotment {
  ids::Area area;
  std::int32_t term = 0;
  std::int64_t face_left = 0;  // face still to be paid out
  SIM_FIELDS(area, term, face_left)
  bool operator==(const NorthwestAllotment&) const = default;
};

struct PaperClaims {
  std::optional<NorthwestAllotment> northwest;
  std::map<ids::Holder, std::map<LotKey, Lot>> by_holder;
  SIM_FIELDS(northwest, by_holder)
  bool operator==(const PaperClaims&) const = default;

  // Adds to the holder's lot of that key, making the entry and the lot when missing.
  void add(ids::Holder holder, std::uint8_t key0, std::int32_t key1, std::int64_t value,
           std::int64_t face);
  // The lots of one term of one area, in ascending holder order.
  std::vector<Held> of(ids::Area area, std::int32_t term) const;
  // Takes `notes` of face out of the holder's lot and returns the coin they made up, in
  // proportion (truncated). The lot goes when no face is left, the holder's entry when
  // no lot is. A lot that has coin but no face gives up all its coin.
  std::int64_t remove_face(ids::Holder holder, ids::Area area, std::int32_t term,
                           std::int64_t notes);
};

LotKey key(ids::Area area, std::int32_t term);

// Pays the holder up to `wanted` of face from the northwest allotment as new notes of its
// term at their present value; returns the face paid (0 while no allotment can pay).
std::int64_t pay_northwest(state::State& state, std::optional<ledger::Accounts>& accounts,
                           ids::Holder holder, std::int64_t wanted);

// The sum of the coin of the holder's lots; 0 when it has none.
std::int64_t paper_coin(const state::State& state, ids::Holder holder);
// The holder's coin less what its notes make up, never below 0: what it can spend, wear
// or lose as coin.
std::int64_t coin(const state::State& state, ids::Holder holder);

}  // namespace sim::money_areas::claims
