#include "sea/landings.hpp"

namespace sim::sea {

void convoy_landed_news(state::State&, ids::Mkt, ids::Mkt, std::int32_t) {}

void note_convoy_landing(state::State&, ids::Mkt) {}

}  // namespace sim::sea
