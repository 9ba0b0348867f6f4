#include "people/regard/ledger.hpp"

namespace sim::people::regard {

std::vector<Entry> entries(const state::State&) { return {}; }

std::vector<Line> lines(const state::State&, std::string_view, ids::HouseIx) { return {}; }

}  // namespace sim::people::regard
