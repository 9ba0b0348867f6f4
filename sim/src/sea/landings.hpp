#pragma once
// A house's convoy landing from abroad: the news of it and the note at the port.
#include <cstdint>

#include "ids.hpp"

namespace sim::state {
struct State;
}

namespace sim::sea {

// The news of a convoy that set out from `from` on day `departed` landing at `port`. The
// sea news does not carry convoys' landings yet.
void convoy_landed_news(state::State& state, ids::Mkt port, ids::Mkt from, std::int32_t departed);

// The port notes a convoy's landing. Ports count only the ventures' landings yet.
void note_convoy_landing(state::State& state, ids::Mkt port);

}  // namespace sim::sea
