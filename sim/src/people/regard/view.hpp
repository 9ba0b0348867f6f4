#pragma once
// A man's regard lines and the consents he has given, as the views show them.
#include <cstdint>
#include <vector>

#include <boost/json/fwd.hpp>

#include "ids.hpp"

namespace sim::state {
struct State;
}

namespace sim::people::regard {

// One line of regard a man holds. The register keeps no lines per man yet.
struct ManLine {};

std::vector<ManLine> lines_of_man(const state::State& state, ids::HouseIx house,
                                  std::uint32_t man);
// The lines as an array; `own` marks the lines as the man's own.
boost::json::value json(const std::vector<ManLine>& lines, bool own);
// The consents the man has given. None are kept yet: null.
boost::json::value consent_json(const state::State& state, ids::HouseIx house, std::uint32_t man);

}  // namespace sim::people::regard
