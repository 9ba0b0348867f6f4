#pragma once
// The regard ledger as others read it. No regard is kept yet: no entries, no lines.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ids.hpp"

namespace sim::state {
struct State;
}

namespace sim::people::regard {

// One line of regard between a person and a house.
struct Line {
  double weight = 0;
  double value = 0;
};

// An entry of the ledger: its house, its counterpart's text key when it is named by one
// (fields separated by ':'), and the day it runs until.
struct Entry {
  ids::HouseIx house;
  std::optional<std::string> key;
  std::int32_t until = 0;
};

std::vector<Entry> entries(const state::State& state);

// The lines between the person (by key) and the house.
std::vector<Line> lines(const state::State& state, std::string_view person, ids::HouseIx house);

}  // namespace sim::people::regard
